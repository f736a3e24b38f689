// The help texts of the simulation and of the setup program, written for the player: what
// each screen is for, what its controls do, and a hint or two.
#include "datagen/storage_help.h"

namespace {

// BuildHelpFile turns each entry into one object "~UI_HELP~" + name with the context as its id.
// Names must therefore be non-empty, at most 64 characters and free of '~'; a repeated name would
// replace the earlier topic's id and data instead of adding an object. Contexts ascend but are not
// contiguous: 31 is followed by 33, so a topic must be found by its context and not by its
// position. Context 0 must stay unused, because the directory's own "." and ".." entries carry it.
const std::vector<HELP_TOPIC> kGameTopics = {
    {1, "HelpOnHelp", "Help On Help",
     "The help window explains the screen or dialog you are using.\n\n"
     "Press the Help button of a dialog, or choose a topic from the Help menu, to open it. "
     "Scroll the text with the scroll bar or the arrow keys, and close the window with OK.\n\n"
     "Help On Toolbar describes the picture buttons at the top of the screen; General gives an "
     "overview of the game."},
    {2, "General", "General",
     "Plan a fishing trip, take your boat out on the lake and bring home the biggest fish you can "
     "before the sun sets.\n\n"
     "A trip starts at the dock. From there you can visit the lodge to look at the trophies, stop "
     "at the bait shop to fill your tackle box, and board the boat to reach the map of the lake. "
     "Pick a spot on the map, go there and start casting.\n\n"
     "Be back at the dock before sunset: a trip that ends away from the dock forfeits its "
     "catches.\n\nHint: the Tarnwick Buddy knows where each species likes to feed."},
    {3, "StartMenu", "Start Menu",
     "Choose how to begin.\n\n"
     "New starts a fishing trip: you pick the angler, the site, the date, the time and the "
     "weather first.\n"
     "Resume continues a trip you saved earlier.\n"
     "Exit leaves the game.\n\n"
     "Hint: the Trip menu offers the same choices at any time."},
    {4, "NewTrip", "New Fishing Trip",
     "Set up the trip before you leave the dock.\n\n"
     "Angler: choose who fishes; Edit Angler creates or changes anglers.\n"
     "Site: choose the lake.\n"
     "Date, Time and Weather show the trip's conditions; each Edit button changes one of them.\n"
     "Random Settings draws a date, a start time and weather for you.\n\n"
     "OK starts the trip at the dock; Cancel goes back.\n\n"
     "Hint: early morning and evening are often the best times to fish."},
    {5, "EditAngler", "Edit Angler",
     "Create, change or delete an angler.\n\n"
     "Angler Name: type a new name or pick one from the list.\n"
     "Luck: Normal, Lucky or Very Lucky.\n"
     "Level: Beginner, Amateur or Professional. A more skilled angler changes equipment "
     "faster.\n\n"
     "OK keeps the angler, Delete removes the one shown, Cancel changes nothing."},
    {6, "EditDate", "Edit Date",
     "Pick the day of the trip.\n\n"
     "The season runs from May to September. Turn the calendar to the month you want and click "
     "a day, then choose OK. The start time moves into the daylight of the day you picked.\n\n"
     "Hint: water temperature changes over the season, and so do the habits of the fish."},
    {7, "EditTime", "Edit Time",
     "Set the hour and minute at which the trip starts.\n\n"
     "A trip may start from sunrise until two hours before sunset of the chosen day. Type the "
     "time or change it with the arrow keys, then choose OK."},
    {8, "EditWeather", "Edit Weather",
     "Choose the weather of the trip.\n\n"
     "Pick one picture in each column: the sky (Sun), the temperature (Temp.) and the wind "
     "(Wind). The exact temperatures and wind speed of the day are drawn from your choice when "
     "the trip starts.\n\n"
     "Hint: a light wind and cloudy sky can make fish less shy."},
    {9, "ResumeTrip", "Resume Fishing Trip",
     "Continue a trip you saved.\n\n"
     "Pick the trip from the list, or type its name under Fishing Trip Name, and choose Resume. "
     "Cancel goes back without loading anything."},
    {10, "SaveTrip", "Save Fishing Trip",
     "Save the current trip so you can resume it later.\n\n"
     "Type a name under Fishing Trip Name, or pick an existing trip to replace it, and choose "
     "Save. You are asked before an existing trip is overwritten."},
    {11, "DeleteTrip", "Delete Fishing Trip",
     "Remove a saved trip from the disk.\n\n"
     "Pick the trip from the list and choose Delete. You are asked to confirm; a deleted trip "
     "cannot be brought back."},
    {12, "Dock", "The Dock",
     "Every trip starts here and the boat comes back here.\n\n"
     "Click the lodge to see the trophies, tales and news, the bait shop to fill your tackle "
     "box, or the boat to go out on the lake. The pointer turns into a hand over a place you "
     "can enter.\n\n"
     "The fish you bring back to the dock are weighed for the trophy pages.\n\n"
     "Hint: visit the bait shop before your first trip; an empty tackle box catches nothing."},
    {13, "Lodge", "The Lodge",
     "The lodge keeps the records of the lake.\n\n"
     "Click a mounted fish to see the five best catches of its species, or an award plaque for "
     "the award pages. The books on the table hold fishing tales; the newspaper has the latest "
     "news.\n\n"
     "The Action menu opens the same pages. Exit Lodge goes back to the dock."},
    {14, "BaitShop", "The Bait Shop",
     "Stock up before you go out.\n\n"
     "Click the tackle box on the counter to fill your box with lures and live bait. Pick up "
     "the insect repellent if you want it on the trip; it adds a button to the tool bar.\n\n"
     "Exit Bait Shop goes back to the dock."},
    {15, "Map", "The Map",
     "The map shows the lake and your boat.\n\n"
     "Click a spot on the water to select it, then choose the navigation button (or Go To "
     "Selected Location) to travel there. The zoom buttons show the lake closer or farther: "
     "zoom in, zoom out, and straight to the nearest or widest view.\n\n"
     "Travel takes game time, so plan your route.\n\n"
     "Hint: weed beds, points and drop-offs hold fish."},
    {16, "Fishing", "Fishing",
     "Here you fish from the boat.\n\n"
     "Choose Cast on the tool bar to cast your lure, then reel it in. When a fish strikes, keep "
     "the line tight without breaking it. The Action menu turns and moves the boat, and Cut "
     "Line frees a snagged lure.\n\n"
     "Practice lets you try casting without a fish on the line.\n\n"
     "Hint: change lures when the fish stop biting."},
    {17, "Equipment", "Equipment",
     "Choose what you fish with.\n\n"
     "Lure: a lure or live bait from your tackle box.\n"
     "Rod, Reel and Line: pick one of each.\n\n"
     "A lure can only be tied on while the boat is on the water, and nothing can be changed "
     "while the lure is in the water. Every change takes a little game time.\n\n"
     "Hint: light line suits small lures; heavy line holds big fish."},
    {18, "Catches", "Catches",
     "The fish in your live well.\n\n"
     "The list shows every fish you kept. Choose the order (species, weight, length or time) "
     "with the drop-down list. Selecting a fish shows its picture, species, weight, length and "
     "the time it was caught.\n\n"
     "Release lets the selected fish go: it will not count for the trophies.\n\n"
     "Hint: the live well holds twenty fish; release small ones to make room."},
    {19, "Buddy", "Tarnwick Buddy",
     "Your fishing adviser.\n\n"
     "Pick a species and a topic (general facts, habitat, behaviour or lures) and the buddy "
     "gives you a tip.\n\n"
     "Hint: read the habitat tip before choosing a spot on the map."},
    {20, "Environment", "Environmental Info.",
     "The conditions of the day.\n\n"
     "The pictures show the sky, the temperature and the wind. Below them are the water and "
     "air temperatures, the wind speed and an arrow for the wind direction.\n\n"
     "Hint: fish move as the water warms; look deeper on hot afternoons."},
    {21, "Statistics", "Statistics",
     "Figures of the trip.\n\n"
     "Angler shows who is fishing, with luck and skill. Time shows the elapsed, fishing, "
     "travel and remaining time. Catches counts the fish caught, kept and released, their total "
     "weight, the heaviest fish and the average time between catches."},
    {22, "Notebook", "Notebook",
     "Your fishing notebook.\n\n"
     "Write down spots, lures and whatever worked. The notebook goes with the trip. The "
     "notebook button opens Notebook File to keep notebooks on disk.\n\n"
     "OK keeps your changes; Cancel drops them."},
    {23, "NotebookFile", "Notebook File",
     "Keep notebooks on disk.\n\n"
     "New starts an empty notebook. Open loads the notebook picked in the list, Save stores the "
     "current one under the name typed in Notebook Name, and Delete removes the picked one. "
     "Export writes the notebook as a plain text file."},
    {24, "TackleBox", "Tackle Box",
     "Fill your tackle box.\n\n"
     "Choose a lure type to list the shop's lures of that kind. Select a lure and move it into "
     "your box; select one in the box to put it back. The picture shows the selected lure.\n\n"
     "The box has room for only so many lures. The tackle box button opens Tackle Box File.\n\n"
     "Hint: take a few lures of each type, so you can change when the fish are choosy."},
    {25, "TackleBoxFile", "Tackle Box File",
     "Keep tackle boxes on disk.\n\n"
     "New starts an empty box. Open loads the box picked in the list, Save stores the current "
     "box under the name typed in Tackle Box Name, and Delete removes the picked one."},
    {26, "Catch", "Catch",
     "You have landed a fish!\n\n"
     "The window shows its species, weight, length and the time.\n"
     "Keep puts it in the live well; Release lets it go.\n"
     "The catches button shows the fish you already kept, Snap Shot saves a picture.\n\n"
     "Hint: only kept fish brought back to the dock count for the trophies."},
    {27, "Trophy", "Trophy Page",
     "The five best catches of one species on this lake: the angler, the weight and the date "
     "of each.\n\n"
     "Bring a bigger fish back to the dock to earn a place on the page."},
    {28, "News", "Fishing News", "The latest news from the lake. Scroll to read it all, then close the window."},
    {29, "TallTales", "Fishing Tales",
     "Stories told around the lodge. Some of them may even be true. Scroll to read, then close "
     "the window."},
    {30, "FishingOptions", "Fishing Options",
     "Settings of the fishing screen.\n\n"
     "Sonar Off hides the sonar.\n"
     "Landscape: Detailed (Slow) draws more of the shore; Draft (Fast) draws quicker.\n"
     "Mouse Speed: from slow to fast.\n\n"
     "Save Options in the Options menu keeps your settings for the next game."},
    {31, "SoundOptions", "Sound Options",
     "Settings of the sound.\n\n"
     "Sound On or Sound Off turns all sound on or off. With sound on, choose which kinds you "
     "hear: background sounds, action sounds, fishing sounds and comments.\n\n"
     "Save Options in the Options menu keeps your settings for the next game."},
    {33, "Pause", "Pause",
     "The game is paused: the clock stands still and the sound is off.\n\nChoose Resume to go on."},
    {34, "Derby", "Enter Derby", "Type the code of a fishing derby to take part in it, then choose OK."},
    {35, "Toolbar", "Help On Toolbar",
     "The buttons at the top of the screen, from left to right:\n\n"
     "Dock: go back to the dock.\n"
     "Map: show the map of the lake.\n"
     "Cast: cast and reel.\n"
     "Tackle box: open Equipment to change lure, rod, reel and line.\n"
     "Fish: the catches in your live well.\n"
     "Buddy: tips from the Tarnwick Buddy.\n"
     "Weather: the environmental information.\n"
     "Chart: the trip's statistics.\n"
     "Notebook: your fishing notebook.\n"
     "Camera: save a snap shot of the screen.\n"
     "Spray can: use the insect repellent, once you have picked it up.\n"
     "Question mark: help on the current screen.\n\n"
     "The clock at the right shows the date and the time of the game."},
    {36, "Practice", "Practice",
     "Practise casting without fish on the line.\n\n"
     "Cast as often as you like to find the right strength and direction. Choose End Practice "
     "in the Action menu to fish for real again."},
    {37, "SnapShot", "Snap Shot",
     "Save a picture of the screen.\n\n"
     "Type a name under Snap Shot Name and choose Save; the picture goes into the SNAPSHOT "
     "directory. Pick a saved snap shot and choose Delete to remove it."},
    {38, "EndOfTrip", "End Of Trip",
     "The sun has set and you are not back at the dock: the trip and its catches are lost.\n\n"
     "Close this window to set up a new trip.\n\n"
     "Hint: keep an eye on the clock and allow time for the way back."},
    {39, "WeightAward", "Weight Award",
     "The award to the most prolific angler: the one whose catches brought back to the dock "
     "weigh the most.\n\nKeep your fish and return before sunset to claim it."},
    {40, "PointsAward", "Points Award",
     "The award to the best all-round angler: the one who has gathered the most points over "
     "all trips.\n\nEvery trip adds to your total, so keep fishing."},
    {41, "BoobyPrize", "Booby Prize",
     "The prize for the most boots: the angler who managed to snag more old boots than anyone "
     "else. Someone has to win it."},
};

// Contexts start again at 1 here, so a number has a meaning only together with its program: 2 is
// DevicesSelection in this list but General in the game's. The two lists end up in separate files,
// so names such as HelpOnHelp may occur in both. In the texts, adjacent literals are joined with
// nothing between them, so a sentence that goes on in the next literal needs its space before the
// closing quote. A blank line between paragraphs is written as two LFs, while a single LF starts a
// new line within a list.
const std::vector<HELP_TOPIC> kSetupTopics = {
    {1, "HelpOnHelp", "Help On Help",
     "The help window explains the screen you are using. Scroll the text with the scroll bar or "
     "the arrow keys, and close the window with OK."},
    {2, "DevicesSelection", "Devices Selection",
     "Choose the devices the game uses.\n\n"
     "The screen shows the display, the input device and the sound device. Press a Change button "
     "to pick another device of that kind.\n\n"
     "Accept writes the choice into the configuration file and leaves; Cancel leaves without "
     "changing anything.\n\n"
     "Hint: when you are unsure, keep the device the setup proposes."},
    {3, "ChangeDisplay", "Change Display Device",
     "Pick the display adapter from the list. The comment lines below the list tell more about "
     "the highlighted device. OK takes it; Cancel keeps the previous one."},
    {4, "ChangeInput", "Change Input Device",
     "Pick the input device from the list. The comment lines below the list tell more about the "
     "highlighted device. OK takes it; Cancel keeps the previous one."},
    {5, "ChangeSound", "Change Sound Device",
     "Pick the sound device from the list, or No Sound Device to play without sound. The "
     "comment lines tell more about the highlighted device. OK on a sound card goes on to its "
     "settings; Cancel keeps the previous device."},
    {6, "ConfigureSound", "Configure Sound Device",
     "Enter the settings of the sound card: its address (port, in hexadecimal), its interrupt "
     "and its DMA channel.\n\n"
     "Detect looks for the card through the computer's sound output: when the computer can play "
     "sound, it fills in the settings the card is usually set to; when it cannot, it tells you it "
     "is unable to detect the parameters, and you type them yourself. Values the card does not "
     "use show Not Needed and are left alone.\n\n"
     "Hint: the settings are often printed in the sound card's manual or shown by its own "
     "setup program."},
};

}  // namespace

// Returns a reference to the one list, so BuildHelpFile walks it without copying, and the name and
// text pointers refer to string literals that live as long as the program. The list is built
// during static initialisation, so it must not be read from the initialiser of a global in another
// source file, where it may not exist yet. List order matters to the output: inodes are handed out
// in that order after the root (0) and "~UI_HELP" (1), so context 1 gets inode 2, and moving a
// topic changes the file's bytes.
const std::vector<HELP_TOPIC>& GameHelpTopics() { return kGameTopics; }

// The same lifetime and start-up rule holds as for GameHelpTopics, and both return the same type
// so that BuildHelpFile can choose between them in one conditional expression without a copy.
// Titles and texts are stored with a 16-bit length in front, so each must stay short enough for
// that field. With six topics, the root and "~UI_HELP", the setup's help file uses inodes 0 to 7,
// which fit in a single inode group.
const std::vector<HELP_TOPIC>& SetupHelpTopics() { return kSetupTopics; }
