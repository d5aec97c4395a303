// Great-circle distance and azimuths, double-precision twin of distaz: the four
// coordinates and the working values in double precision, pi and dtor and the
// constants single precision, the results single precision.
#pragma once

void distazdp(float wlongsign, double alat, double along, double blat, double blong, float& rdeg, float& rkm,
              float& az, float& baz);
