// North and east offsets of a point on a sphere of radius earth_radius_km.
#pragma once

// vlat, vlong (in): the point, degrees (longitude east positive).
// alat_ref, along_ref (in): the reference point, degrees.
// vn, ve (out): km north and east of the reference point; the north offset is
//   independent of latitude, the east offset taken at the mean latitude.
void sphere_offsets(float vlat, float vlong, float alat_ref, float along_ref, float& vn, float& ve);
