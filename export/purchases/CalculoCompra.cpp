// Money of the purchase windows.
#include "export/purchases/CalculoCompra.h"

#include "platform/data/sqlite/functions/Numeric.h"
#include "platform/rtl/Decimal.h"

namespace exportsettings::compra {

namespace {

// Computes purchase amounts in decimal arithmetic: each operand of the four operations becomes a
// Number and the result comes back as a double. CalculaDescontoAcrescimo chains these helpers to
// reduce the commercial and payment-term discounts to one percentage, from which the discount
// amount is derived.
db::ora::Number numeroCompra(double valor) {
    return db::ora::Number::of(valor);
}

} // namespace

double Soma(double a, double b) {
    return db::ora::addDecimal(numeroCompra(a), numeroCompra(b)).real;
}

double Subtrai(double a, double b) {
    return db::ora::subtractDecimal(numeroCompra(a), numeroCompra(b)).real;
}

double Multiplica(double a, double b) {
    return db::ora::multiplyDecimal(numeroCompra(a), numeroCompra(b)).real;
}

double Divide(double a, double b) {
    if (b == 0) return 0;
    return db::ora::divideDecimal(numeroCompra(a), numeroCompra(b)).real;
}

double Arredonda2(double valor) {
    return rtl::roundHalfAway(valor, 2);
}

TDescontoAcrescimo CalculaDescontoAcrescimo(double totalItens, const TCondicoesComerciais& c) {
    TDescontoAcrescimo r;
    const bool percentual = c.tipoDesconto == "P";
    if (c.descontoPrazo <= 0) {
        if (percentual)
            r.percentual = c.desconto;
        else
            r.percentual = c.desconto <= 0 ? 0 : Arredonda2(Multiplica(Divide(c.desconto, totalItens), 100));
    } else if (c.desconto <= 0) {
        r.percentual = c.descontoPrazo;
    } else {
        // The term discount applies to what the first one leaves: 10% and 5% over 1000 give d1 =
        // 100, d2 = 5% of 900 = 45, and 14.5% in all.
        const double d1 = percentual ? Multiplica(Divide(c.desconto, 100), totalItens) : c.desconto;
        const double d2 = Multiplica(Divide(c.descontoPrazo, 100), Subtrai(totalItens, d1));
        r.percentual = Divide(Multiplica(Soma(d1, d2), 100), totalItens);
    }
    // Needed for percentages taken over as given; the divided ones are already 0 through Divide.
    if (totalItens == 0) r.percentual = 0;
    r.desconto = Arredonda2(Divide(Multiplica(totalItens, r.percentual), 100));
    r.acrescimo =
        c.tipoAcrescimo == "P" ? Arredonda2(Divide(Multiplica(c.acrescimos, totalItens), 100)) : c.acrescimos;
    return r;
}

} // namespace exportsettings::compra
