// The framework's VST 2 client includes the interface under this name; the definitions come
// from Debian's GPL-3 fst headers.
#pragma once
#include <pluginterfaces/fst/aeffectx.h>
