// Money of the purchase windows: sums, products and quotients on the decimal values of their operands
// (as the engine's NUMBER computes them), rounding to cents half away from zero, and the commercial
// discount and addition of an order.
#pragma once

#include <string>

namespace exportsettings::compra {

double Soma(double a, double b);
double Subtrai(double a, double b);
double Multiplica(double a, double b);
// a / b; 0 when b is 0: a share of nothing is nothing (no infinity reaches a field or the database).
double Divide(double a, double b);
// Two decimals, halves away from zero (2.675 gives 2.68, -2.675 gives -2.68).
double Arredonda2(double valor);

struct TCondicoesComerciais {
    std::string tipoDesconto; // "P" percentage; anything else a value
    double desconto = 0;
    double descontoPrazo = 0; // payment-term discount percentage, applied after the commercial one
    std::string tipoAcrescimo;
    double acrescimos = 0;
};

struct TDescontoAcrescimo {
    double percentual = 0; // the discount percentage over the items
    double desconto = 0;   // D, rounded
    double acrescimo = 0;  // A
};

// The discount and addition of items worth `totalItens` (value, IPI and ST). Over items worth 0 every
// percentage is 0.
TDescontoAcrescimo CalculaDescontoAcrescimo(double totalItens, const TCondicoesComerciais& condicoes);

} // namespace exportsettings::compra
