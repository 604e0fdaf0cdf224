// Plays the X-Charge card program's part in the tests: notes its command
// line, waits, then writes the result file the way the program does, as told
// by its environment:
//   QV_STANDIN_ARGS      file that gets one line per argument (appended, "--" before each run)
//   QV_STANDIN_OUTCOME   "approved" (default), "declined" or "cancelled" (no result file)
//   QV_STANDIN_DELAY_MS  wait before the result file is written
//   QV_STANDIN_APPROVAL  the approval code (default "004217")
//   QV_STANDIN_CARD      the card number (default "XXXXXXXXXXXX4242")
//   QV_STANDIN_RESULT    the outcome on line 1 (default "SUCCESS", or "DECLINED")
//   QV_STANDIN_AMOUNT    the amount approved (default the amount asked; "none": no amount line)
//   QV_STANDIN_RAW       the whole result file, written instead of the lines above

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

std::string Env(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

std::string Switch(int argc, char** argv, const std::string& name) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(name, 0) == 0) return arg.substr(name.size());
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string argsFile = Env("QV_STANDIN_ARGS", "");
    if (!argsFile.empty()) {
        std::ofstream out(argsFile, std::ios::app);
        out << "--\n";
        for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(Env("QV_STANDIN_DELAY_MS", "0").c_str())));

    const std::string outcome = Env("QV_STANDIN_OUTCOME", "approved");
    const std::string resultFile = Switch(argc, argv, "/RESULTFILE:");
    if (outcome == "cancelled" || resultFile.empty()) return 0;
    const bool approved = outcome == "approved";
    const std::string amount = Env("QV_STANDIN_AMOUNT", Switch(argc, argv, "/AMOUNT:").c_str());
    // Written aside and moved into place, so that the file appears whole.
    const std::string part = resultFile + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        if (const char* raw = std::getenv("QV_STANDIN_RAW")) {
            out << raw;
            out.close();
            return std::rename(part.c_str(), resultFile.c_str()) == 0 ? 0 : 1;
        }
        out << "TRANSACTION RESULT: " << Env("QV_STANDIN_RESULT", approved ? "SUCCESS" : "DECLINED") << "\r\n"
            << "TRANSACTION TYPE: " << Switch(argc, argv, "/TRANSACTIONTYPE:") << "\r\n"
            << "APPROVALCODE:" << (approved ? Env("QV_STANDIN_APPROVAL", "004217") : "") << "\r\n"
            << (amount == "none" ? std::string() : "AMOUNT: " + amount) << "\r\n"
            << "RECEIPT: " << Switch(argc, argv, "/RECEIPT:") << "\r\n"
            << "CLERK: " << Switch(argc, argv, "/CLERK:") << "\r\n"
            << "CARD TYPE: VISA\r\n"
            << "ACCOUNT NUMBER: " << Env("QV_STANDIN_CARD", "XXXXXXXXXXXX4242") << "\r\n";
    }
    return std::rename(part.c_str(), resultFile.c_str()) == 0 ? 0 : 1;
}
