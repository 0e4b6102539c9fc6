// A typical call of each function, with its result, and the workbooks that these calls need.
#pragma once

// Holds the test data for fault injection and for the check of heap growth. The statements of
// typicalWorkbooks are run first, in order, and then the formulas of typicalCalls, each of which
// must give its result exactly, as the text of a constant. The same formula is run again many
// times, with and without faults, so its result must not depend on how often or after which other
// call it runs. Under a fault, an error value is accepted too, or an array of the right shape in
// which some cells are errors.
struct TypicalCall {
    const char* formula;
    const char* result;
};

// The order matters. The statements up to close-workbook make Closed.xls, with its name Table, and
// close it, so that the INDIRECT.EXT calls have a closed workbook to read. Those after it build
// Book1.xls, the workbook in which the formulas run, and so need a saved-in of their own. Many
// results below follow from the cells of Sheet2 and Sheet3, and a changed value here must be
// carried over to them.
constexpr const char* typicalWorkbooks[] = {
    "workbook Closed.xls",
    R"(saved-in C:\Work)",
    R"(A1:B2 := {1,"a";2,"b"})",
    "name Table A1:B2",
    "close-workbook",
    R"(saved-in C:\Work)",
    "add chart Graph",
    R"(Sheet2!A1:C2 := {1,10,"x";3,30,"y"})",
    R"(Sheet3!A1:C2 := {2,20,"z";4,40,"x"})",
    "hide Sheet3!A1",
    "page-break C21",
    "B1:B2 := {=A1:A2}",
    "style r1c1",
    "register NUMTEXTE PBICCAAA NUMTEXT",
};

// Results can be traced from the cells above. The weighted average is (10*1 + 30*3) / (1 + 3) =
// 25, and the difference of the two THREED calls is (10 - 1) + (20 - 2) = 27. In the last
// COUNTIF.3D row, one cell equals 10 and two exceed 0, which gives 3*10, and one cell of A1
// exceeds 1, so 31. HEX.SUM reads the digits of 10 and 30 as hexadecimal: 10 + 30 + F is 4F. The
// raw strings marked x contain a parenthesis followed by a quote, which would end a plain one.
constexpr TypicalCall typicalCalls[] = {
    {"=XVRVERSION()", R"("4.2")"},

    {"=SETV({\"a\",\"b\"})", R"({"a","b"})"},
    {"=SETV(\"a\",1)&GETV(1)", R"("aa")"},
    {"=FILENAME(TRUE)", R"("C:\Work\Book1.xls")"},
    {"=SHEETNAME(2,2,1)", R"("C:\Work\[Book1.xls]Sheet2")"},
    {"=LASTROW(Sheet2!A:A)", "3"},
    {"=FORMULATEXT(B1,1,,,TRUE)", R"("{=A1:A2}")"},
    {"=PAGENUM(C21)", "4"},
    {"=SHEETOFFSET(\"Sheet2!A1\",1)", "2"},
    {"=SUM(UNION.OFFSET((Sheet2!A1,Sheet2!B1),\"1\"))", "33"},
    {R"x(=EVAL("TEXTREVERSE({""ab"",12})"))x", R"({"ba","21"})"},
    {"=RECALL()&\"\"", R"("")"},
    {"=XLM.GET.CELL(1,Sheet2!A1:A2)", R"({"R1C1";"R2C1"})"},
    {"=XLM.GET.WORKBOOK(4)", "4"},
    {"=XLM.GET.DOCUMENT(76)", R"("[Book1.xls]Sheet1")"},
    {"=XLM.GET.WORKSPACE(2)", R"("11.0")"},
    {"=THREED(Sheet2:Sheet3!B1:C1)", R"({10,"x";20,"z"})"},
    {"=COUNTIF.3D(Sheet2:Sheet3!A1:C2,{\"x\",\">5\"})", "{2,4}"},
    // A failure must not put the later calls of a formula out of step.
    {"=SUM(THREED(Sheet2:Sheet3!B1)-THREED(Sheet2:Sheet3!A1))", "27"},
    {"=SUM(COUNTIF.3D(Sheet2:Sheet3!B1,{10,\">0\"}))*10+COUNTIF.3D(Sheet2:Sheet3!A1,\">1\")", "31"},

    {R"(=INDIRECT.EXT("'\Work\[Closed.xls]Sheet1'!A1:B2"))", R"({1,"a";2,"b"})"},
    {R"(=INDIRECT.EXT("'Closed.xls'!Table",0))", R"({1,"a";2,"b"})"},

    {R"(=REGEX.COMP({"Ab",12},"a",0))", "{TRUE,FALSE}"},
    {R"(=REGEX.COUNT("a1b22","\d+"))", "2"},
    {R"(=REGEX.MID({"a1b22",305},"[1-9]+","-1"))", R"({"22","5"})"},
    {R"(=REGEX.FIND("a1b22","\d+",2))", "4"},
    {R"(=REGEX.LEN("a1b22","\d+",2))", "2"},
    {R"x(=REGEX.SUBSTITUTE({"x5y7","a"},"(\d)|(a)","=[1=[1]*2,2=0]"))x", R"({"x10y14","0"})"},
    {"=ANSI128(12.5)", R"("12.5")"},
    {R"(=WORDCOUNT("one two"))", "2"},
    {R"(=WMID("one two three",-1,2))", R"("two three")"},
    {R"(=TEXTREVERSE({"abc",12}))", R"({"cba","21"})"},

    {R"(=VSORT({"b",1;"a",2},,{1,0}))", R"({"a",2;"b",1})"},
    {"=HSORT({1,3,2})", "{3,2,1}"},
    {"=VSORT.IDX({20;30;10},1)", "{3;1;2}"},
    {"=HSORT.IDX({20,30,10})", "{2,1,3}"},
    {R"(=COUNTDIFF({1,"a",1,2},,2))", "2"},
    {R"(=UNIQUEVALUES({2,"a",2}))", R"({"a";2;""})"},
    {"=MRAND(,1)", "{1}"},
    {"=INTVECTOR(Sheet3!A1,1)", "{1;2}"},
    {R"(=MCONCAT({"a",1},"-"))", R"("a-1")"},
    {R"(=ARRAY.JOIN((Sheet2!C1:C2,Sheet2!A1),"t"))", R"({"x";"y";1;"t"})"},
    {"=ARRAY.FILTER(Sheet3!B1:C2)", R"({40,"x"})"},

    {"=MATRIXROUND({0.5,0.5;0.5,0.5})", "{1,0;0,1}"},
    {R"(=PN.ISPRIME({7.4,"91",TRUE}))", "{TRUE,FALSE,FALSE}"},
    {"=PN.NEXT({8,999999999999990})", R"({11,"1000000000000037"})"},
    {"=MDETERM.EXT({0,1;0.5,0})", "-0.5"},
    {"=MINVERSE.EXT({0,2;4,0})", "{0,0.25;0.5,0}"},
    {"=MMULT.EXT({1,2},{3;4})", "{11}"},
    {"=MMIN({5,3,9},2)", "{3;5}"},
    {"=MMAX({5,3,9})", "9"},
    {"=GEOMEAN.EXT(1,{1,1})", "1"},
    {"=WEIGHTED.AVERAGE(Sheet2!B1:B2,Sheet2!A1:A2)", "25"},
    {"=VARP.GROUPED({1,2,3},{1,2,1})", "0.5"},
    {"=VAR.GROUPED({1,3},{1,1})", "2"},
    {"=STDEVP.GROUPED({1,5},{1,1})", "2"},
    {"=STDEV.GROUPED({1,3,5},{1,1,1})", "2"},
    {"=DATE.DIFF(DATE(2000,1,1),DATE(2003,2,2),3)", R"("3 years 1 month 1 day")"},
    {R"(=EASTERDATE(2006,"yyyy-mm-dd"))", R"("2006-04-16")"},
    {"=ISO.WEEKNUM(DATE(2005,1,1))", "53"},

    {"=CHBASE(255,10,16,4)", R"("00FF")"},
    {R"(=HEX.NOT({"F0",1},"8"))", R"({"0F","FE"})"},
    {"=HEX.NEG(1,8)", R"("FF")"},
    {R"(=HEX.FORMAT("ff",16,0,1))", R"("00FF")"},
    {R"(=HEX.AND("FF",,{"0F"}))", R"("0")"},
    {R"(=HEX.OR("F0",Sheet2!A1:A2))", R"("F3")"},
    {"=HEX.SUM((Sheet2!B1,Sheet2!B2),\"F\")", R"("4F")"},
    {R"(=NBTEXT(2.05,2,0,"dollar","dollars","cent","cents",2))", R"("TWO DOLLARS FIVE CENTS")"},
    {"=NUMTEXT(1002.05,1)", R"("one thousand two dollars five cents")"},
};
