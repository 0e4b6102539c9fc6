// A simulated Excel with the add-in loaded, for the tests that need more than a list of cases.
#pragma once

#include <gtest/gtest.h>

#include "host/statements.h"

/// A test fails if the add-in breaks a rule of the C API during it.
class ExcelTest : public testing::Test {
protected:
    void TearDown() override {
        excel.addin.Shutdown();
        EXPECT_EQ(excel.addin.breaches, std::vector<std::string>{});
    }

    /// Executes a statement, and returns the line that it prints.
    std::string Run(std::string_view statement) {
        return host::Execute(excel, statement).value_or("");
    }

    /// Calls a function of the add-in as a macro would.
    host::Value Call(const std::string& name, const std::vector<host::Value>& arguments) {
        excel.addin.OpenOnce();
        return host::OrError([&] { return excel.addin.Call(name, arguments); });
    }

    host::Excel excel{XELVARIS_LIBRARY};
};
