// The list protocol itself, through a small list of its own over the entries
// of one master-list group: what every list class of the service inherits.
#include "services/quarry/core/listprotocol.h"
#include "services/quarry/core/listitem.h"
#include "services/quarry/core/quiet.h"

#include "platform/automation/foreach.h"
#include "platform/automation/members.h"
#include "platform/automation/object.h"
#include "services/quarry/core/tests/servicetest.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarry {
namespace {

using automation::Variant;

class clsProbeList;

class clsProbe : public ListItem<clsProbe, clsProbeList>
{
public:
    static const automation::ClassInfo &automationClass()
    {
        using M = automation::Members<clsProbe>;
        static const automation::ClassInfo info(QStringLiteral("clsProbe"),
                                                {M::get("Id", &clsProbe::Id), M::get("Title", &clsProbe::Title)});
        return info;
    }
    void Create()
    {
        m_id = 0;
        m_title.clear();
        detach();
    }
    void Destroy() { Create(); }
    qint32 Id() { return m_id; }
    void setId(qint32 id) { m_id = id; }
    QString Title() { return m_title; }
    void letTitle(const QString &title)
    {
        quietly([&] {
            m_title = title;
            writeThrough();
        });
    }

private:
    qint32 m_id = 0;
    QString m_title;
};

// The entries of group 1001, keyed by the bare key, NewEnum an ordinary
// property. How Add allocates ids is the test's to choose.
class clsProbeList : public ListProtocol<clsProbeList, clsProbe>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::KeyToString;

    static const automation::ClassInfo &automationClass()
    {
        using M = automation::Members<clsProbeList>;
        static const automation::ClassInfo info(QStringLiteral("clsProbeList"),
                                                {M::get("Count", &clsProbeList::Count),
                                                 M::get("NewEnum", &clsProbeList::NewEnum)});
        return info;
    }

    void setDefaults() {}
    void Create()
    {
        quietly([&] { createSteps(); });
    }
    void Destroy()
    {
        quietly([&] { destroySteps(); });
    }
    void Load()
    {
        quietly([&] {
            loadRows(QStringLiteral("SELECT * FROM Type Where Grp = 1001 AND Grp <> Id ORDER By Title"), Updatable,
                     false, [](clsProbe &p, ado::Recordset &rs) { p.letTitle(textOf(rs, QStringLiteral("Title"))); });
        });
    }
    void Add(std::shared_ptr<clsProbe> item)
    {
        quietly([&] {
            addRow(item, ids, [&](clsProbe &p, ado::Recordset &rs) {
                if (beforeWrite)
                    beforeWrite(p.Id());
                rs.Fields(QStringLiteral("Id")).setValue(p.Id());
                rs.Fields(QStringLiteral("Grp")).setValue(qint32(1001));
                rs.Fields(QStringLiteral("Title")).setValue(p.Title());
            });
        });
    }
    void Update(std::shared_ptr<clsProbe> item)
    {
        quietly([&] {
            updateRow(item,
                      [](clsProbe &p, ado::Recordset &rs) { rs.Fields(QStringLiteral("Title")).setValue(p.Title()); });
        });
    }

    IdAllocation ids{QStringLiteral("Type"), 1001};
    std::function<void(qint32 id)> beforeWrite;
};

class ListProtocolTest : public quarry::testing::ServiceTest
{
protected:
    std::shared_ptr<clsProbeList> loaded()
    {
        auto l = std::make_shared<clsProbeList>();
        l->Create();
        l->Load();
        return l;
    }
    static std::shared_ptr<clsProbe> probe(const QString &title, qint32 id = 0)
    {
        auto p = std::make_shared<clsProbe>();
        p->Create();
        p->setId(id);
        p->letTitle(title);
        return p;
    }
};

TEST_P(ListProtocolTest, AddWithoutAnIdInsertsNothing)
{
    auto l = loaded();
    l->ids = {QStringLiteral("NoSuchTable"), 0};
    auto p = probe("orphan");
    {
        // GetNextId refuses the table, then Add has no id.
        const testsupport::ExpectQuietFailures expect(2);
        l->Add(p);
    }
    EXPECT_EQ(count("Grp = 1001 And Id <> Grp"), 0);
    EXPECT_EQ(l->Count(), 0);
    EXPECT_FALSE(p->inList());
    EXPECT_EQ(p->owningList(), l);
    // Nothing pending either: the next Add inserts only its own row.
    l->ids = {QStringLiteral("Type"), 1001};
    l->Add(probe("next"));
    EXPECT_EQ(count("Grp = 1001 And Id <> Grp"), 1);
}

TEST_P(ListProtocolTest, AnIdTakenMeanwhileIsAllocatedAfresh)
{
    insertType(1, 1001, "first");
    auto l = loaded();
    int competitors = 0;
    // Another writer inserts under the id just allocated, before our insert.
    l->beforeWrite = [&](qint32 id) {
        if (competitors++ == 0)
            insertType(id, 1001, "theirs");
    };
    auto p = probe("ours");
    l->Add(p);
    EXPECT_EQ(p->Id(), 3);
    EXPECT_TRUE(p->inList());
    EXPECT_EQ(count("Grp = 1001 And Id = 2 And Title = 'theirs'"), 1);
    EXPECT_EQ(count("Grp = 1001 And Id = 3 And Title = 'ours'"), 1);
    EXPECT_EQ(l->ItemWithKey("ID=00000003"), p);
}

TEST_P(ListProtocolTest, AGivenIdIsKeptAndNotReplacedWhenRefused)
{
    insertType(1, 1001, "first");
    auto l = loaded();
    l->ids.onlyWhenZero = true;
    auto given = probe("given", 40);
    l->Add(given);
    EXPECT_EQ(given->Id(), 40);
    EXPECT_EQ(count("Grp = 1001 And Id = 40"), 1);
    auto allocated = probe("allocated");
    l->Add(allocated);
    EXPECT_EQ(allocated->Id(), 41);

    auto clash = probe("clash", 1);
    {
        const testsupport::ExpectQuietFailures expect(1);
        l->Add(clash); // the row exists: refused, and no other id is tried
    }
    EXPECT_FALSE(clash->inList());
    EXPECT_EQ(clash->Id(), 1);
    EXPECT_EQ(count("Grp = 1001 And Title = 'clash'"), 0);
    EXPECT_EQ(count("Grp = 1001 And Id = 1 And Title = 'first'"), 1);
    EXPECT_EQ(l->Count(), 3);
}

TEST_P(ListProtocolTest, WriteThroughGoesThroughTheOwningList)
{
    insertType(1, 1001, "first");
    auto l = loaded();
    auto held = l->ItemWithId(1);
    ASSERT_NE(held, nullptr);
    held->letTitle("renamed");
    EXPECT_EQ(count("Grp = 1001 And Id = 1 And Title = 'renamed'"), 1);
    // A new object that no list holds only stores.
    auto loose = probe("loose", 1);
    loose->letTitle("not written");
    EXPECT_EQ(count("Grp = 1001 And Id = 1 And Title = 'renamed'"), 1);
}

TEST_P(ListProtocolTest, AnOrdinaryNewEnumIsNoStandardEnumerator)
{
    insertType(1, 1001, "first");
    auto l = loaded();
    EXPECT_THROW(automation::forEach(l, [](const Variant &) {}), automation::Error);
    const auto enumerator = automation::Object(l->call("NewEnum"));
    Variant item;
    EXPECT_TRUE(enumerator.call("Next", {automation::byRef(item)}).toBool());
    EXPECT_EQ(automation::Object(item).get("Title").toString(), "first");
}

QUARRY_ON_EVERY_ENGINE(ListProtocolTest);

} // namespace
} // namespace quarry
