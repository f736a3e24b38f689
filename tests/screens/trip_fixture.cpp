// The trip screens' fixture: the run drive, the generated pictures, sound, the main window
// with the trip's installers, and the helpers that drive it.
#include "trip_fixture.h"

#include <cstring>
#include <filesystem>

#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

// The effects the trip screens play, besides the preloads and the exit comment.
const std::vector<int32_t> kEffects = {65,  216, 500, 501, 502, 521, 522, 523, 524, 525, 574, 756,
                                       757, 758, 31,  704, 67,  601, 602, 362, 999, 503, 547};

// Every button of a window and of the windows inside it.
void CollectButtons(const UIW_WINDOW* window, std::vector<TOOLKIT_BUTTON*>* buttons) {
  // Goes depth first in child order. A child that is a window is searched as well, so buttons
  // nested at any depth are found, and the order decides which one ClickButton takes when two
  // share a text.
  for (TOOLKIT_WINDOW_OBJECT* child : window->Children()) {
    if (auto* button = dynamic_cast<TOOLKIT_BUTTON*>(child)) buttons->push_back(button);
    if (auto* inner = dynamic_cast<const UIW_WINDOW*>(child)) CollectButtons(inner, buttons);
  }
}

}  // namespace

// Empty lines are passed over, so a box that starts with a blank line still gives its first real
// text. Children that are not strings are ignored.
std::string QUESTION_ANSWERER::FirstLine(const UIW_WINDOW* box) {
  for (const TOOLKIT_WINDOW_OBJECT* child : box->Children()) {
    const auto* line = dynamic_cast<const TOOLKIT_STRING*>(child);
    if (line != nullptr && line->DataGet()[0] != '\0') return line->DataGet();
  }
  return "";
}

std::string TRIP_SCREENS_TEST::FrontMessage() const {
  auto* box = dynamic_cast<UIW_WINDOW*>(windows_->First());
  // The cast gives null for an empty manager as well as for an object that is no window. Any
  // window other than the main one is accepted, so an open dialog would give its title here too.
  if (box == nullptr || box == main_) return "";
  return box->TitleText() + ": " + QUESTION_ANSWERER::FirstLine(box);
}

const CONTAINER_WRITER& TRIP_SCREENS_TEST::Pictures() {
  // Built on the first call and shared by later tests in the same run; each test still writes its
  // own PICS.TCI from it.
  static const CONTAINER_WRITER writer = [] {
    CONTAINER_WRITER w;
    AddDialogPictures(w);
    AddDockPictures(w);
    AddBaitShopPictures(w);
    AddLurePictures(w);
    return w;
  }();
  return writer;
}

void TRIP_SCREENS_TEST::SetUp() {
  TOOLKIT_TEST::SetUp();
  ASSERT_EQ(display_->CreateWorkBitmap(), 0);
  ASSERT_EQ(display_->CreatePages(DISPLAY_PAGE_COUNT, specs_), 0);
  // From here on each global is saved before it is replaced, since TearDown puts the saved values
  // back for the tests that follow.
  saved_run_path_ = g_program.run_path;
  g_program.run_path = "D:\\";
  for (const char* dir : {"ANGLERS", "EQUIPMT", "NOTEBOOK", "TRIPS", "SNAPSHOT", "TEXTFILE"}) {
    std::filesystem::create_directories(drive_.Root() / dir);
  }
  ASSERT_TRUE(Pictures().Write((drive_.Root() / "PICS.TCI").string()));
  pictures_ = std::make_unique<DATA_CONTAINER>(drive_.Dos("PICS.TCI"));
  // The container is checked before g_program points at it, so no screen is built over pictures
  // that failed to open.
  ASSERT_EQ(pictures_->Status(), CONTAINER_READY);
  saved_pictures_ = g_program.containers[CONTAINER_PICTURES];
  g_program.containers[CONTAINER_PICTURES] = pictures_.get();
  // Palette buffers are numbered from 1; slot 0 of both arrays stays unused.
  for (int n = 1; n <= 4; ++n) {
    saved_buffers_[n] = g_program.palette_buffers[n];
    g_program.palette_buffers[n] = buffers_[n];
  }
  sounds_ = std::make_unique<TEST_SOUND_CONTAINER>(drive_, kEffects);
  ASSERT_TRUE(sounds_->Ready());
  ASSERT_EQ(SoundInit(0xE015, 0x220, 7, 1), 0);
  saved_options_ = g_options;
  // Every sound option used here is switched on, so what Played reports does not depend on options
  // left by an earlier test.
  g_options.sound_on = g_options.background = g_options.action = g_options.comments = g_options.fishing = 1;
  sound_log_ = std::make_unique<SOUND_LOG>(host_);
  // Both devices are handed to the event manager. The fixture keeps plain pointers to reach them
  // and does not delete them.
  clock_ = new AMBIENT_DEVICE(DEV_STATE_ON);
  events_->Add(clock_);
  player_ = new QUESTION_ANSWERER();
  events_->Add(player_);
  InstallTripSetupDialogs();
  InstallTripWindows();
  InstallDockView();
  InstallBaitShopWindows();
}

void TRIP_SCREENS_TEST::TearDown() {
  windows_.reset();  // the main window and every dialog go first, while the rest still stands
  // Routes and window builders are global tables, so the handlers are emptied here and the next
  // test starts from its own installers. The id range includes both ends.
  for (int32_t i = 0; i < CommandRouteCount(); ++i) CommandRoutes()[i].handler = nullptr;
  for (int32_t id = 10201; id <= 10301; ++id) SetWindowBuilder(id, nullptr);
  SetMainWindowSubjects(nullptr);
  sound_log_.reset();
  sounds_.reset();
  g_options = saved_options_;
  for (int n = 1; n <= 4; ++n) g_program.palette_buffers[n] = saved_buffers_[n];
  // The global slot gets its old container back before this one is destroyed, so it does not point
  // at freed memory in between.
  g_program.containers[CONTAINER_PICTURES] = saved_pictures_;
  pictures_.reset();
  g_program.run_path = saved_run_path_;
  TOOLKIT_TEST::TearDown();
}

void TRIP_SCREENS_TEST::WriteAngler(const std::string& base, const std::string& name, int32_t luck, int32_t level) {
  RECORD_FILE_HEADER header{};
  header.type = REC_ANGLER;
  std::snprintf(header.description, sizeof header.description, "%s", name.c_str());
  std::vector<unsigned char> bytes(ANGLER_FILE_SIZE, 0);
  EncodeRecordFileHeader(header, bytes.data());
  // Luck goes to bytes 48 to 51 and level to 52 to 55, lowest byte first: a level of 2 is stored
  // as 2, 0, 0, 0. The rest of the record stays zero.
  for (int i = 0; i < 4; ++i) {
    bytes[48 + i] = static_cast<unsigned char>(luck >> (8 * i));
    bytes[52 + i] = static_cast<unsigned char>(level >> (8 * i));
  }
  drive_.Write("ANGLERS/" + base + ".ANG", bytes);
}

bool TRIP_SCREENS_TEST::AnglerFileExists(const std::string& base) const {
  return std::filesystem::exists(drive_.Root() / "ANGLERS" / (base + ".ANG"));
}

void TRIP_SCREENS_TEST::MakeMainWindow(bool with_site) {
  windows_ = std::make_unique<APP_WINDOW_MANAGER>(display_.get(), events_.get());
  main_ = new MAIN_WINDOW(nullptr, nullptr, nullptr);
  windows_->Add(main_);
  windows_->main_screen_id = main_->screen_id;
  main_->SaveMenuLayout();
  if (with_site) {
    // The site is written straight into the window's list, so it has to come after the window is
    // made, and no site file is needed.
    RECORD_LIST_ENTRY& site = main_->sites.entries[0];
    std::snprintf(site.base, sizeof site.base, "BO_OSTRL");
    std::snprintf(site.description, sizeof site.description, "BAY OF OSTREL");
    main_->sites.count = 1;
  }
  // Beeps and sounds from building the window are left out of the counts a test sees.
  MarkBeeps();
  sound_log_->Mark();
}

std::vector<int32_t> TRIP_SCREENS_TEST::Run() {
  std::vector<int32_t> taken;
  TOOLKIT_EVENT event;
  // Handling an event may post more, and those are taken in the same loop. The guard stops at
  // 1000, so a command that keeps posting itself cannot hang the test.
  for (int guard = 0; guard < 1000 && events_->Get(&event, QUEUE_GET_NO_WAIT | QUEUE_GET_NO_POLL) != EVT_UNHANDLED;
       ++guard) {
    taken.push_back(event.type);
    windows_->HandleEvent(event);
  }
  return taken;
}

TOOLKIT_WINDOW_OBJECT* TRIP_SCREENS_TEST::Open(int32_t id) {
  EXPECT_TRUE(main_->OpenWindowDirect(id)) << id;
  return windows_->First();
}

void TRIP_SCREENS_TEST::ClickButton(const std::string& text) {
  auto* window = dynamic_cast<UIW_WINDOW*>(windows_->First());
  ASSERT_NE(window, nullptr);
  std::vector<TOOLKIT_BUTTON*> buttons;
  CollectButtons(window, &buttons);
  for (TOOLKIT_BUTTON* button : buttons) {
    if (button->Text() != text) continue;
    int32_t x = 0, y = 0;
    Centre(button, &x, &y);
    ClickAt(x, y);
    // ClickAt runs the queue, which may close the window and free its buttons. The collected
    // pointers must not be used after it, so the search ends at the first match.
    return;
  }
  ADD_FAILURE() << "no button \"" << text << "\" in the front window";
}

void TRIP_SCREENS_TEST::EnterDock() {
  // The conditions are worked out before the start command, and Run then carries out what that
  // command posted; only afterwards is the dock view expected to exist.
  main_->trip_state->ComputeDayConditions();  // as New Fishing Trip's OK does
  Send(CMD_START_TRIP_FROM_INTRO);
  Run();
  ASSERT_EQ(main_->mode, MODE_DOCK);
  ASSERT_NE(main_->dock_view, nullptr);
}
