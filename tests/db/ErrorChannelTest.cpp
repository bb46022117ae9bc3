// One catch sees every error of the program: the engine's refusal, the
// field-value error and the database error are all std::runtime_error, and
// keep their texts and Jet numbers.
#include "platform/dao/DaoDatabase.h"
#include "tests/support/TempFolder.h"
#include "values/MulDiv.h"
#include "values/TypeMoney.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

std::string CaughtAsRuntimeError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST(ErrorChannel, EveryErrorIsARuntimeError)
{
    EXPECT_EQ(CaughtAsRuntimeError([] { MulDivRound64(1, 7, 0, 0, 0); }), "Division durch 0!");

    CMoney betrag(0);
    EXPECT_EQ(CaughtAsRuntimeError([&] { betrag.SetText("zwölf"); }), "CUserException");

    CTempFolder folder;
    CDaoDatabase db;
    try {
        db.Open(folder.File("fehlt.zirbo"));
        FAIL() << "a missing file opened";
    } catch (const std::runtime_error& e) {
        const auto* dao = dynamic_cast<const CDaoException*>(&e);
        ASSERT_NE(dao, nullptr);
        EXPECT_GT(dao->GetJetError(), 0);
        EXPECT_EQ(std::string(e.what()).rfind(std::to_string(dao->GetJetError()) + ": ", 0), 0u) << e.what();
    }
}

}  // namespace
