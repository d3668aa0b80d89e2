#include "engine/draw/Shader.h"

#include "engine/io/Files.h"

namespace nivaro {

std::shared_ptr<Shader> Shader::load(std::string_view vertexFile, std::string_view fragmentFile) {
    const auto source = [](std::string_view file) {
        return file.empty() ? std::string() : files().readResource(file).value_or("");
    };
    return std::make_shared<Shader>(Shader{source(vertexFile), source(fragmentFile)});
}

} // namespace nivaro
