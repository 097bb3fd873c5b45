#pragma once

// The text encodings of the test console and the received-data display: hexadecimal notations
// and code page 936 text (GB2312), UCS-2 bytes (Unicode) and UTF-8 bytes (UTF8).
#include "console/GbText.h"
#include "console/HexText.h"
#include "console/Ucs2Text.h"
#include "console/Utf8Text.h"
