/*
 * Moves the saved game between the preferences store and a file, and turns the outcome into an
 * exit status. Both directions read their source first and give up before writing anything if it
 * is unusable. Results go to context.out and failures to context.err with kFailure, and exceptions
 * from the writing step are caught here.
 */
#include "app/SaveTransferMode.h"

#include "app/AppContext.h"
#include "app/ExitCode.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "core/SaveTransfer.h"

#include <ostream>
#include <stdexcept>

int RunExport(const AppContext& context)
{
    const std::optional<std::string> text = SaveTransfer::StoredText(context.prefs);
    if (!text) {
        context.err << "blockmerge: cannot export: there is no readable saved game in " << context.dataFolder.string()
                    << std::endl;
        return ExitCode::kFailure;
    }
    try {
        const auto path = SaveTransfer::WriteExport(*text, SaveTransfer::ExportFolder(context.dataFolder),
                                                    context.options.exportName);
        // The path is all that goes to out, so a calling script can take the line as it stands.
        context.out << path.string() << std::endl;
        return ExitCode::kOk;
    } catch (const std::exception& e) {
        context.err << "blockmerge: cannot export: " << e.what() << std::endl;
        return ExitCode::kFailure;
    }
}

int RunImport(const AppContext& context)
{
    const std::string& file = context.options.importPath;
    const SaveTransfer::Checked checked = SaveTransfer::ReadFile(file);
    // The refusal comes before StoreImport, which is what lets the message say that nothing was
    // changed.
    if (!checked.ok()) {
        context.err << "blockmerge: cannot import " << file << ": " << checked.error << "; nothing was changed"
                    << std::endl;
        return ExitCode::kFailure;
    }
    // Unlike the refusal above, a failure here comes from the storing itself, so its message makes
    // no promise about what was changed.
    try {
        SaveTransfer::StoreImport(context.prefs, checked);
    } catch (const std::exception& e) {
        context.err << "blockmerge: cannot import " << file << ": " << e.what() << std::endl;
        return ExitCode::kFailure;
    }
    // Repairs are reported only once the import has been stored.
    if (!checked.repairs.empty())
        context.out << "repaired: " << RuntimeDB::JoinNotes(checked.repairs) << "; the file's text is kept under "
                    << RuntimeDB::kRepairedKey << std::endl;
    const SaveTransfer::Summary& s = checked.summary;
    context.out << "imported: level " << s.level << ", " << LargeNumber::ToString(s.coins) << " coins, chapter "
                << s.chapter << ", saved " << (s.savedAt.empty() ? "(unknown)" : s.savedAt) << "; the record it "
                << "replaced is kept under " << SaveTransfer::kReplacedKey << std::endl;
    return ExitCode::kOk;
}
