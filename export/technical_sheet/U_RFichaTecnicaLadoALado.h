// A pipeline of rows side by side: the technical sheet's two-column lists (standards next to
// standards, photos two by two), which the band engine prints as one row per pair.
#pragma once

#include "platform/report/Pipeline.h"

#include <map>
#include <string>
#include <vector>

namespace exportsettings {

// Each source fills `vagas` consecutive slots of every row, left to right; slot i is read as the
// field "<i>.<FIELD>" and a slot past its source's last row reads null. The sources are read whole
// at first(), so they are read at the time the list prints. The row count is that of the longest.
class PipelineLadoALado : public report::Pipeline {
public:
    struct Fonte {
        report::Pipeline* pipeline = nullptr; // must outlive this pipeline
        int vagas = 1;
        std::vector<std::string> campos; // read as values
        std::vector<std::string> dados;  // read as bytes (pictures)
    };

    PipelineLadoALado(std::string name, std::vector<Fonte> fontes);

    void first() override;
    void next() override { ++atual_; }
    bool eof() const override { return atual_ >= linhas_.size(); }
    rtl::Variant value(std::string_view field) const override;
    std::vector<std::uint8_t> bytes(std::string_view field) const override;
    // True when slot `vaga` of the current row holds a source row.
    bool ocupada(int vaga) const;

private:
    struct Vaga {
        bool ocupada = false;
        std::map<std::string, rtl::Variant, std::less<>> valores;
        std::map<std::string, std::vector<std::uint8_t>, std::less<>> dados;
    };
    const Vaga* vaga(std::string_view field, std::string_view& campo) const;

    std::vector<Fonte> fontes_;
    int totalVagas_ = 0;
    std::vector<std::vector<Vaga>> linhas_;
    std::size_t atual_ = 0;
};

} // namespace exportsettings
