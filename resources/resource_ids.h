// The numbers of the library's resources. The resource compiler reads this too, hence the macros.
#ifndef ORVIK_RESOURCE_IDS_H
#define ORVIK_RESOURCE_IDS_H

#define ORVIK_FONT_RESOURCE 104

#endif
