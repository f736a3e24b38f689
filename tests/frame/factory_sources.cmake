# The window factory, place switch, view-area copy and menu switch.
tarnw_add_test(window_factory_test SOURCES window_factory_test.cpp LIBS tarnw_frame tarnw_datagen_lib)
