// A register upgrading from the previous version's file in its own process,
// for the test of an upgrade killed half-way.
//   upgrade_files DATADIR [FROM]
// DATADIR is the register's data folder, which holds the previous file. The
// upgrade's work on the files, as the upgrade screen runs it without its
// messages: the refusals, then the safety copy, the clean-up and the steps.
// Its first line of output comes before step FROM (0, the default: before
// the safety copy), so that a kill soon after it lands there or later.

#include <QCoreApplication>
#include <cstdio>

#include "db/database.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/helper_program.h"
#include "ui/language.h"
#include "upgrade/table_copy_chain.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 3) return 2;
    qv::SetDataFolder(args.at(1));
    qv::DatabasePath = QString::fromLatin1(qv::LocalDatabaseFile);
    qv::LanguageName = QStringLiteral("English");
    const int from = args.size() == 3 ? args.at(2).toInt() : 0;
    const auto started = [] {
        std::printf("upgrading\n");
        std::fflush(stdout);
    };
    return qv::helper::ReportingDbErrors([&] {
        const QString previous = qv::MapFixedPath(QString::fromLatin1(qv::PreviousDatabaseFile));
        bool underWay = false;
        {
            qv::DbHandle local = qv::OpenDatabase(QString::fromLatin1(qv::LocalDatabaseFile));
            underWay = qv::UpgradeStepDone(local.db()) != qv::kNoUpgradeUnderWay;
        }
        const QString refusal =
            qv::UpgradeRefusal(previous, qv::MapFixedPath(QString::fromLatin1(qv::LocalDatabaseFile)), underWay);
        if (!refusal.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(refusal));
            return 3;
        }
        if (from <= 1) started();
        qv::UpgradeStage stage;
        qv::MovePreviousTables(
            [&](const qv::CopyStep& step, qint64) {
                if (step.number + 1 == from) started();
            },
            stage);
        std::printf("upgraded\n");
        return 0;
    });
}
