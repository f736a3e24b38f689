# The pictures of the logo, the intro and the title.
target_sources(tarnw_datagen_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/intro_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intro_logo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intro_lake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/intro_art.cpp)
