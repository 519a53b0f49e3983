// A stand-in for the polytropic calculator in the link's tests. It does what FAKE_PLAN.TXT
// in its working folder says, and notes its process id and argument count first:
//   answer       copies FAKE_ANSWER.DAT to FROM_XCH.DAT, then writes WRITEEND.END
//   hang         never ends
//   marker-only  writes WRITEEND.END alone, as the calculator does when it fails early
//   no-marker    ends without writing anything
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char**)
{
    std::ofstream("FAKE_RUN.TXT") << getpid() << ' ' << argc - 1 << '\n';
    std::string plan;
    std::getline(std::ifstream("FAKE_PLAN.TXT"), plan);
    if (plan == "hang") {
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (plan == "answer")
        std::filesystem::copy_file("FAKE_ANSWER.DAT", "FROM_XCH.DAT",
                                   std::filesystem::copy_options::overwrite_existing);
    if (plan == "answer" || plan == "marker-only")
        std::ofstream("WRITEEND.END", std::ios::binary) << "Zahl der Datensaetze im File  ->  from_xch.dat:\r\n";
    return 0;
}
