# The message boxes, the game messages, the About box and the Credits window.
target_sources(tarnw_frame PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/game_messages.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/message_box.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/about_window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/credits_window.cpp)
# The dialogs are built from the program's custom window objects.
target_link_libraries(tarnw_frame PUBLIC tarnw_window_objects)
