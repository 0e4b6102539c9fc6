// Value records that never change once InitXlConstants has filled them.
#pragma once

#include "platform/xlcall.h"

// Type masks, as xlCoerce and MatrixFunc take them.
extern XLOPER XlIntNum;
extern XLOPER XlIntStr;
extern XLOPER XlIntBool;
extern XLOPER XlIntRef;

extern XLOPER XlNum0;
extern XLOPER XlNum32;
extern XLOPER XlFalse;
extern XLOPER XlMissing;

/// The default of a MatrixFunc argument that has none.
extern XLOPER XlNoDefault;

void InitXlConstants();
