# The message boxes, the About box and the Credits window, and the credits pictures.
tarnw_add_test(message_box_test SOURCES message_box_test.cpp LIBS tarnw_frame)
tarnw_add_test(credits_window_test SOURCES credits_window_test.cpp LIBS tarnw_frame tarnw_datagen_lib)
