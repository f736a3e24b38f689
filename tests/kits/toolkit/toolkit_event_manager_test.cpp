// The event queue and the event manager: front and back puts, the full queue, polling in
// adding order, the no-wait get, the idle sleep and the device notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kits/toolkit/toolkit_test_fixture.h"

namespace {

// A device that logs what it receives and can post on its polls.
class LOG_DEVICE : public TOOLKIT_DEVICE {
 public:
  LOG_DEVICE(int32_t type, std::vector<std::string>* log) : TOOLKIT_DEVICE(type, DEV_STATE_ON), log_(log) {
    installed = 1;
  }
  ~LOG_DEVICE() override { log_->push_back(std::to_string(type) + " deleted"); }
  int32_t HandleEvent(const TOOLKIT_EVENT& event) override {
    log_->push_back(std::to_string(type) + " event " + std::to_string(event.type));
    return state;
  }
  void Poll() override {
    log_->push_back(std::to_string(type) + " poll");
    if (post_on_poll > 0 && --post_on_poll == 0) event_manager->Put(TOOLKIT_EVENT(12345), QUEUE_PUT_BACK);
  }
  int post_on_poll = 0;

 private:
  std::vector<std::string>* log_;
};

TEST(ToolkitQueueTest, FrontAndBackPutsKeepTheirOrderAndAFullQueueDrops) {
  TOOLKIT_EVENT_QUEUE queue(3);
  EXPECT_TRUE(queue.Put(TOOLKIT_EVENT(1), QUEUE_PUT_BACK));
  EXPECT_TRUE(queue.Put(TOOLKIT_EVENT(2), QUEUE_PUT_BACK));
  EXPECT_TRUE(queue.Put(TOOLKIT_EVENT(0), QUEUE_PUT_FRONT));
  EXPECT_FALSE(queue.Put(TOOLKIT_EVENT(9), QUEUE_PUT_FRONT));  // full: dropped, nothing moves
  TOOLKIT_EVENT event;
  ASSERT_TRUE(queue.Take(&event, QUEUE_GET_LAST | QUEUE_GET_PEEK));
  EXPECT_EQ(event.type, 2);
  std::vector<int32_t> order;
  while (queue.Take(&event, 0)) order.push_back(event.type);
  EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2}));
  // The ring wraps: many rounds of put and take through a small queue stay in order.
  for (int32_t i = 0; i < 10; ++i) {
    ASSERT_TRUE(queue.Put(TOOLKIT_EVENT(i), QUEUE_PUT_BACK));
    ASSERT_TRUE(queue.Take(&event, 0));
    EXPECT_EQ(event.type, i);
  }
}

using EventManagerTest = TOOLKIT_TEST;

TEST_F(EventManagerTest, DevicesAreInitialisedPolledInAddingOrderAndDeletedWithTheManager) {
  std::vector<std::string> log;
  auto* keyboard = new LOG_DEVICE(DEV_KEYBOARD, &log);
  auto* clock = new LOG_DEVICE(DEV_CLOCK, &log);
  events_->Add(keyboard);
  events_->Add(clock);
  TOOLKIT_EVENT event;
  EXPECT_EQ(events_->Get(&event, QUEUE_GET_NO_WAIT), EVT_UNHANDLED);  // still polls once
  events_->DeviceState(DEV_CLOCK, DEV_STATE_OFF);
  events_->DevicePosition(DEV_KEYBOARD, 3, 4);
  events_.reset();
  EXPECT_EQ(log,
            (std::vector<std::string>{"10 event -9", "80 event -9", "10 poll", "80 poll", "80 event 1280",
                                      "10 event -100", "10 event -20", "80 event -20", "10 deleted", "80 deleted"}));
}

TEST_F(EventManagerTest, WaitingGetSleepsInTheHostUntilADevicePosts) {
  std::vector<std::string> log;
  auto* device = new LOG_DEVICE(DEV_CLOCK, &log);
  device->post_on_poll = 4;
  events_->Add(device);
  TOOLKIT_EVENT event;
  EXPECT_EQ(events_->Get(&event, QUEUE_GET_WAIT), 12345);
  EXPECT_EQ(host_->waits, 3);  // one sleep between polls, none after the event came
  events_.reset();
}

TEST_F(EventManagerTest, NoPollGetOnAnEmptyQueueReturnsAtOnce) {
  TOOLKIT_EVENT event;
  EXPECT_EQ(events_->Get(&event, QUEUE_GET_NO_POLL), EVT_UNHANDLED);
  EXPECT_EQ(host_->waits, 0);
}

}  // namespace
