// The two ways the game draws a random number below n from the C library's rand().
#pragma once

// n times rand() shifted right by 15 bits: the lure, fight, bite and fish-size models.
int DrawScaled(int n);

// rand() modulo n: every other draw of the game. n must be positive.
int DrawModulo(int n);
