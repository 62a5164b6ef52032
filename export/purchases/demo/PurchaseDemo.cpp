// orvalis-purchase-demo DB OUTDIR: enters, closes and sends a purchase order of the demo export order
// 801 through the purchase windows, printing each step and the stored rows; the order's PDF goes to
// OUTDIR/ordem-compra.
#include "export/purchases/demo/DemoOrdemCompra.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: orvalis-purchase-demo BANCO PASTA_SAIDA\n";
        return 2;
    }
    try {
        purchasedemo::ExecutaDemoCompra(argv[1], argv[2], std::cout);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "orvalis-purchase-demo: " << e.what() << "\n";
        return 1;
    }
}
