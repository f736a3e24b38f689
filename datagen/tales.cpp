// The lodge's fishing tales and the Tarnwick news of the default data set.
#include "datagen/tales.h"

// Holds the wording of two text tables that AddTextEntries in datagen/texts.cpp reads by position:
// entry i goes through WrapText and is stored under number i + 1, as TAL%03d.TWT for this table
// and NEWS%03d.TWT for the other. Moving an item therefore changes the entry it ends up in, while
// rewording it does not. Neighbouring string literals are joined into one item, so the blank
// before a closing quote keeps two words apart, and the comma ends the item. Line breaks in the
// source do not reach the data, because WrapText sets its own.
const char* const g_fishing_tales[TEXT_TALES] = {
    "Old Walt swears he hooked a muskie so big that it towed his boat clear across the Bay of Ostrel. "
    "He only let go when it started heading for the open lake, because he had not paid for the gas.",
    "Doc Hansen once cast so hard that his lure flew over the point, through the lodge window and into "
    "the stew pot. The cook says it was the best walleye chowder she ever made, and there was no walleye "
    "in it.",
    "A fellow from the city asked where the fish were biting. Walt said: mostly on the lips. The fellow "
    "is still out there looking for the spot.",
    "Martha caught a boot, then the other boot, then a pair of socks. She went home before the rest of "
    "the fisherman came up.",
    "They say the big pike under the dock has eaten three bobbers, two ducklings and a harmonica. On "
    "quiet nights you can still hear it play.",
    "Young Petey released a tiny perch and told it to come back when it was bigger. Five years later he "
    "caught a two-pound perch with a nick in its fin. He swears it was the same one, and that it winked.",
    "Gus weighed his largemouth on the bait shop scale and it came to nine pounds. Then somebody noticed "
    "Gus had his thumb on the scale. The fish was six pounds. Gus was three.",
    "The Larsen brothers argued for two hours about who caught the bigger walleye. In the end they "
    "measured, and it turned out they had both caught the same fish, one after the other.",
    "A muskie followed Ed's lure to the boat forty times one summer. On the forty-first it grabbed his "
    "hat instead. The hat was never seen again, but Ed says the muskie looks good in it.",
    "Bert fell asleep in his boat waiting for a bite. He woke up at the wrong end of the lake with a "
    "catfish in the boat and no idea how either had happened.",
    "The lodge once held a contest for the smallest fish. Aunt Ida won with a sunfish the size of a "
    "thumbnail, and then asked for it back so she could fry it.",
    "Skip claims his lucky hat has caught more fish than he has. He may be right: the hat has been in the "
    "water more often.",
    "A city angler spent a whole morning casting to a log that he was sure was a giant pike. At noon the "
    "log swam away.",
    "When Hilda landed a twenty-pound pike, her husband Frank offered to carry it up to the lodge for her. "
    "By the time they reached the porch he had told everybody he caught it.",
    "Walt says the fish in the Bay of Ostrel are so smart that they read the fishing report. On days it "
    "says the walleye are biting, they stay home.",
    "Two anglers counted their fish at sunset: one had a limit, the other had a tan. They agree it was a "
    "perfect day.",
    "Old Sven never uses a net. He says a fish that does not want to come into the boat has a right to its "
    "opinion.",
    "A bass once jumped right into Millie's boat on its own. She asked the warden if it counted. He said "
    "only if she could prove it had not jumped in for the sandwiches.",
    "The night crawlers escaped from Pete's bait box and were found the next morning in the lodge "
    "kitchen, in the spaghetti. Nobody has ordered spaghetti since.",
    "Doc Hansen's wife bought him a fish finder for his birthday. It works fine; it is the catching that "
    "still gives him trouble.",
    "Ernie tied on a lure his grandfather had used for sixty years and caught nothing all day. Then he "
    "read the card: it was a Christmas ornament.",
    "They asked Walt the secret of his success. He said: go early, stay late, and never tell anybody where "
    "you went. Then he went home early.",
};

// The bound is TEXT_NEWS, so the constant must change with the number of items: too many
// initialisers do not compile, but too few leave null pointers at the end, and AddTextEntries
// would build a std::string from null, which is undefined. A forgotten comma has the same effect,
// merging two items and leaving eight texts plus a null. No item here holds a newline, so each is
// stored as one paragraph, dateline included. At 30 characters the first one breaks after
// "TARNWICK - The bait shop" (24), because " reports" would make it 32. The tales table follows
// the same rule with TEXT_TALES.
const char* const g_lodge_news[TEXT_NEWS] = {
    "TARNWICK - The bait shop reports a fine run of walleye on the gravel bar north of the dock. Leeches "
    "sold out twice this week; more are on the way from the city.",
    "TARNWICK - The lodge's new dock is finished at last. Mayor Olsen cut the ribbon and then, to general "
    "delight, stepped backwards into the bay.",
    "TARNWICK - The town council voted again to stock the Bay of Ostrel with walleye fry. Council member "
    "Berg voted against, saying the walleye get enough free meals from his lures.",
    "TARNWICK - The annual fish fry at the church hall is set for the last Saturday of the month. Anglers "
    "are asked to bring fish, not stories.",
    "TARNWICK - A muskie of more than forty pounds was seen rolling near the weed beds off the point. Three "
    "anglers claim to have hooked it. None can prove it.",
    "TARNWICK - Rain this week raised the lake a few inches and muddied the shallow bays. Old-timers say "
    "dark lures and spinnerbaits will do best until the water clears.",
    "TARNWICK - The warden reminds visitors that the season runs from May 7 to September 30, and that fish "
    "too small to keep should go back in the water gently.",
    "TARNWICK - Gus Pedersen has again won the pie contest at the lodge, his fourth year running. He gives "
    "credit to his secret ingredient, which he says he keeps in the bait fridge.",
    "TARNWICK - Cool nights have come early. The pike and muskie are moving into the shallows to feed, and "
    "the lodge expects a busy September.",
};
