// Reading closed workbooks.
#pragma once

void RegisterIndirectExt();

/// The add-in has started a hidden Excel instance, and has not let go of it.
bool HoldsHiddenExcel();

void QuitHiddenExcel();
