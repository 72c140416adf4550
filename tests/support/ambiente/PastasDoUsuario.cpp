// Every test program, and every program it starts, keeps the user's own folders out of reach:
// what the program would leave in the user's data, settings or cache folders (a validation log
// that could not be saved where asked, ...) goes to a folder of the test run, removed when the
// test program ends. Linked into each test program (not into the support library, whose unused
// objects the linker would drop).

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PastasDoUsuarioDoTeste {
public:
    PastasDoUsuarioDoTeste()
    {
        std::error_code erro;
        const std::filesystem::path base = std::filesystem::temp_directory_path(erro);
        std::string modelo = (erro ? std::filesystem::path("/tmp") : base).string() + "/zomir-teste-usuario-XXXXXX";
        if (!::mkdtemp(modelo.data()))
            return;
        m_raiz = modelo;
        for (const auto& [variavel, pasta] :
             {std::pair{"XDG_DATA_HOME", "dados"}, std::pair{"XDG_CONFIG_HOME", "config"},
              std::pair{"XDG_CACHE_HOME", "cache"}}) {
            const std::filesystem::path p = m_raiz / pasta;
            std::filesystem::create_directories(p, erro);
            ::setenv(variavel, p.c_str(), 1);
        }
    }
    ~PastasDoUsuarioDoTeste()
    {
        if (m_raiz.empty())
            return;
        std::error_code erro;
        std::filesystem::remove_all(m_raiz, erro);
    }

private:
    std::filesystem::path m_raiz;
};

const PastasDoUsuarioDoTeste pastas;

}   // namespace
