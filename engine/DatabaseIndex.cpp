/*
 * Defines the shared index storage, starting with just the unused element 0 and empty paths.
 */
#include "engine/DatabaseIndex.h"

std::vector<int16_t> SubstNumbers(1);
std::vector<std::string> SubstFormulas(1);
std::vector<std::string> SubstNames(1);
std::vector<std::string> SubstCasNumbers(1);

std::string DbFileQ06;
std::string DbFileQ07;
std::string LastDbPath;
