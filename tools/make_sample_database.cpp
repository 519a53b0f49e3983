// Builds the sample substance database (*.Q07) from the table of published data:
//   make_sample_database <substances.csv> <SUBSTANC.Q07>
#include "substance/SampleDatabaseCsv.h"
#include "substance/SubstanceFileRecord.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_sample_database <substances.csv> <database.Q07>\n";
        return 2;
    }
    std::vector<SubstanceFileRecord> records;
    std::string error;
    if (!ReadSubstanceCsv(argv[1], records, error) ||
        !WriteDatabaseFile(DbVersionQ07, argv[2], "ORVA sample data", records, error)) {
        std::cerr << "make_sample_database: " << error << '\n';
        return 1;
    }
    std::cout << "make_sample_database: " << records.size() << " substances written to " << argv[2] << '\n';
    return 0;
}
