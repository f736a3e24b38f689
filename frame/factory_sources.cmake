# The window factory, place switch, view-area copy, menu switch and builder connections.
target_sources(tarnw_frame PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/window_factory.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/view_area.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menu_switch.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/window_builders.cpp)
