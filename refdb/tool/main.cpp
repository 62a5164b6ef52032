// orvalis-db: the reference database tool.
#include "refdb/Tool.h"

#include <iostream>

int main(int argc, char** argv) {
    return refdb::runTool(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
