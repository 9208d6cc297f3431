#include "platform/Launch.h"

const char* PrepareLaunch() {
    // Text is drawn by FreeType from the font files the program carries, as on Linux, rather
    // than by DirectWrite, whose hinting and smoothing put other pixels on the same glyphs.
    return "windows:fontengine=freetype";
}
