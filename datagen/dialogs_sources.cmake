# The credits pictures of the picture container.
target_sources(tarnw_datagen_lib PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/credits_art.cpp)
