#include "store/StoreConf.h"

#include "store/Store.h"
#include "store/StoreError.h"
#include "support/TestBackend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A store folder whose store.conf says `text`.
QString folderWithConf(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString folder = dir.filePath(QStringLiteral("store"));
    QDir().mkpath(folder + QStringLiteral("/files"));
    QFile file(store::StoreConf::pathIn(folder));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return folder;
}

QString openingFails(const QString& folder)
{
    try {
        store::Store::open(folder);
    } catch (const store::StoreError& e) {
        return e.message();
    }
    return QStringLiteral("opened");
}

// What store.conf may name is checked before anything is connected to; an unreachable server
// fails at open with the driver's reason. None of these needs a server.
TEST(StoreConfTest, AFolderNamingNoUsableDatabaseIsRefusedWithTheReason)
{
    struct Case
    {
        const char* conf;
        const char* said;
    };
    const Case cases[] = {
        {"postgresql://tarnwick:secret@127.0.0.1/library\n", ".pgpass"},
        {"postgresql://tarnwick@127.0.0.1/library?password=secret\n", ".pgpass"},
        {"# only a comment\n\n", "names no database"},
        {"postgresql://tarnwick@127.0.0.1/\n", "names no database"},
        {"/var/lib/store.db\n", "no PostgreSQL connection string"},
        {"postgresql://tarnwick@127.0.0.1:1/library?connect_timeout=2\n", "Cannot open the library store"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString said = openingFails(folderWithConf(dir, c.conf));
        EXPECT_TRUE(said.contains(QLatin1String(c.said))) << c.conf << said.toStdString();
    }
}

TEST(StoreConfTest, AStoreMadeOnAServerOpensFromItsFolderAlone)
{
    if (!tw::test::onPostgres())
        GTEST_SKIP() << "runs on PostgreSQL only";
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("store"));
    const QString url = tw::test::newDatabaseUrl();
    store::Store::create(folder, url)->setSetting(QStringLiteral("probe"), QStringLiteral("kept"));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("store.db"))));
    auto reopened = store::Store::open(folder);
    EXPECT_EQ(reopened->databaseUrl(), url);
    EXPECT_EQ(reopened->backendName(), QStringLiteral("PostgreSQL"));
    EXPECT_EQ(reopened->setting(QStringLiteral("probe")), QStringLiteral("kept"));
}

// A database of another program (here: an empty one) is not taken for a store.
TEST(StoreConfTest, ADatabaseWithoutTheStoresTablesIsRefused)
{
    if (!tw::test::onPostgres())
        GTEST_SKIP() << "runs on PostgreSQL only";
    QTemporaryDir dir;
    const QString said = openingFails(folderWithConf(dir, tw::test::newDatabaseUrl().toUtf8()));
    EXPECT_TRUE(said.contains(QLatin1String("holds no library store tables"))) << said.toStdString();
}

} // namespace
