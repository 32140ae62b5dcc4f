/*
 * Builds a GL program from two shader bodies and caches its uniform locations. Build compiles each
 * stage behind a shared header and links them; after it succeeds, Use must make the program
 * current before Set, because the glUniform calls write to the current program.
 */
#include "platform/gl/shader_program.hpp"

#include <vector>

namespace qv {
namespace {

const char* VersionHeader() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n"
                                 : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

GLuint Compile(GLenum stage, const char* defines, const char* body, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    // The version line has to come first in GLSL, so defines and body follow it. Null lengths
    // below mean each part is null-terminated.
    const char* parts[] = {VersionHeader(), defines, body};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One extra zeroed byte keeps the text terminated even when the reported length is 0.
        std::vector<char> text(size_t(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        log = text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* name, const char* vertexBody, const char* fragmentBody, std::string& error,
                          const char* defines) {
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertexBody, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, fragmentBody, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them once the program no longer
    // holds them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(size_t(length) + 1, '\0');
        glGetProgramInfoLog(program_, length, nullptr, text.data());
        error = std::string(name) + " program: " + text.data();
        // The failed program stays in program_, and the destructor deletes it.
        return false;
    }
    return true;
}

GLint ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(std::string_view(uniform));
    // A name the program lacks is cached as -1 too, and glUniform calls silently ignore that
    // location.
    if (it == locations_.end()) it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
    return it->second;
}

}  // namespace qv
