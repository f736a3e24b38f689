// The catch pictures of the fishing screen and the Catch dialog: "<cc>CATCH.TWI" and
// "<cc>WIN.TWI" for the nine fish, the special fish and the three junk items.
#pragma once

class CONTAINER_WRITER;

// Adds the 24 pictures to the picture container.
void AddCatchPictures(CONTAINER_WRITER& pictures);
