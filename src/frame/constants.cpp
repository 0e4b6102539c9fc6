/*
 * InitXlConstants must run before other code reads these shared records, which are all zero until
 * then.
 */
#include "frame/constants.h"

#include "frame/value.h"

XLOPER XlIntNum;
XLOPER XlIntStr;
XLOPER XlIntBool;
XLOPER XlIntRef;
XLOPER XlNum0;
XLOPER XlNum32;
XLOPER XlFalse;
XLOPER XlMissing;
XLOPER XlNoDefault;

void InitXlConstants() {
    XlIntNum = MakeInteger(xltypeNum);
    XlIntStr = MakeInteger(xltypeStr);
    XlIntBool = MakeInteger(xltypeBool);
    XlIntRef = MakeInteger(xltypeRef);
    XlNum0 = MakeNumber(0);
    XlNum32 = MakeNumber(32);
    XlFalse = MakeBoolean(false);
    XlMissing = MakeMissing();
    // Type 0 is none of Excel's types, which keeps this distinct from XlMissing.
    XlNoDefault = {};
}
