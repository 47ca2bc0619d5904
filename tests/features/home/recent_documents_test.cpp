/*
 * Checks which of the listed documents are offered as recent once the document to continue is left
 * out: in list order, and at most three.
 */
#include "features/home/recent_documents.h"
#include "support/data_fixture.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(RecentDocuments, TheFirstThreeOfTheListThatAreNotTheDocumentToContinue)
{
    struct Case
    {
        QStringList ids;
        QString continueId;
        QStringList recent;
    };
    // In the fourth case b is left out first, then a, c and d fill the three places; e falls off
    // the end.
    const Case cases[] = {
        {{}, {}, {}},
        // Five never opened: no document to continue, three shown.
        {{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs}, {}, {u"a"_qs, u"b"_qs, u"c"_qs}},
        // One opened and two never: the other two only.
        {{u"a"_qs, u"b"_qs, u"c"_qs}, u"a"_qs, {u"b"_qs, u"c"_qs}},
        {{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs}, u"b"_qs, {u"a"_qs, u"c"_qs, u"d"_qs}},
        {{u"a"_qs}, u"a"_qs, {}},
    };
    for (const Case& c : cases) {
        QList<ListedDocument> documents;
        for (const QString& id : c.ids)
            documents.append(ListedDocument(test::sampleDocument(id)));
        QStringList recent;
        for (const ListedDocument& document : recentDocuments(documents, c.continueId))
            recent.append(document.id());
        // The ids and the excluded id show which case failed.
        EXPECT_EQ(recent, c.recent) << c.ids.join(u',').toStdString() << " / " << c.continueId.toStdString();
    }
}
