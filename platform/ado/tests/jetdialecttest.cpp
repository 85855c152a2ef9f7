#include "testhelpers.h"

#include "platform/ado/jetdialect.h"

namespace {

struct Rewrite
{
    const char *jet;
    const char *sqlite;
    const char *postgresql;
};

class JetDialectTest : public testing::TestWithParam<Rewrite>
{};

TEST_P(JetDialectTest, RewritesOnlyWhatTheEngineWouldGetWrong)
{
    const Rewrite &r = GetParam();
    EXPECT_EQ(ado::JetDialect::rewrite(QString::fromUtf8(r.jet), ado::Engine::SQLite), QString::fromUtf8(r.sqlite));
    EXPECT_EQ(ado::JetDialect::rewrite(QString::fromUtf8(r.jet), ado::Engine::PostgreSQL),
              QString::fromUtf8(r.postgresql));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JetDialectTest,
    testing::Values(Rewrite{"Delete * From AppraisalSource Where Id = 5", "Delete From AppraisalSource Where Id = 5",
                            "Delete From AppraisalSource Where Id = 5"},
                    Rewrite{"delete  *  from X", "delete  from X", "delete  from X"},
                    Rewrite{"Delete From PartyRelationShip Where PartyId1 = 1",
                            "Delete From PartyRelationShip Where PartyId1 = 1",
                            "Delete From PartyRelationShip Where PartyId1 = 1"},
                    Rewrite{"SELECT * FROM Folder Where Product = 1 ORDER by Parent, Ordering, Title",
                            "SELECT * FROM Folder Where Product = 1 ORDER by Parent, Ordering, Title",
                            "SELECT * FROM Folder Where Product = 1 ORDER by Parent NULLS FIRST, Ordering NULLS FIRST, "
                            "Title NULLS FIRST"},
                    Rewrite{"SELECT * FROM Type Where Grp = Id  ORDER By Title",
                            "SELECT * FROM Type Where Grp = Id  ORDER By Title",
                            "SELECT * FROM Type Where Grp = Id  ORDER By Title NULLS FIRST"},
                    Rewrite{"SELECT * FROM T ORDER BY a DESC, b ASC, c NULLS LAST",
                            "SELECT * FROM T ORDER BY a DESC, b ASC, c NULLS LAST",
                            "SELECT * FROM T ORDER BY a DESC NULLS LAST, b ASC NULLS FIRST, c NULLS LAST"},
                    Rewrite{"SELECT * FROM T WHERE x IN (SELECT y FROM U ORDER BY y) ORDER BY max(a, b)",
                            "SELECT * FROM T WHERE x IN (SELECT y FROM U ORDER BY y) ORDER BY max(a, b)",
                            "SELECT * FROM T WHERE x IN (SELECT y FROM U ORDER BY y) ORDER BY max(a, b) NULLS FIRST"},
                    // Words inside literals and quoted names are left alone.
                    Rewrite{"SELECT 'Delete * From x ORDER BY y' AS \"ORDER BY\" FROM T",
                            "SELECT 'Delete * From x ORDER BY y' AS \"ORDER BY\" FROM T",
                            "SELECT 'Delete * From x ORDER BY y' AS \"ORDER BY\" FROM T"},
                    Rewrite{"SELECT * FROM T ORDER BY Id LIMIT 5", "SELECT * FROM T ORDER BY Id LIMIT 5",
                            "SELECT * FROM T ORDER BY Id NULLS FIRST LIMIT 5"},
                    Rewrite{"Update Folder Set Ordering = (Ordering + 1) Where Ordering > 3",
                            "Update Folder Set Ordering = (Ordering + 1) Where Ordering > 3",
                            "Update Folder Set Ordering = (Ordering + 1) Where Ordering > 3"}));

} // namespace
