#pragma once
// Card pictures from the scene's hidden card models: the first time a picture is asked for, the
// model object named after it is drawn once, facing the viewer, into a texture that then serves
// every card showing that picture for the rest of the process.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/World.h"
#include "platform/sdl/GLApi.h"
#include "platform/sdl/RenderTexture.h"
#include "platform/sdl/ShaderProgram.h"

namespace dl::sdl {

class CardPortraits {
public:
    // Where the models sit: an object named this followed by the picture's name.
    static constexpr const char* kModelPrefix = "CardModel_";
    static constexpr int kWidth = 296, kHeight = 400;

    CardPortraits() = default;
    ~CardPortraits();
    CardPortraits(const CardPortraits&) = delete;
    CardPortraits& operator=(const CardPortraits&) = delete;

    // 0 when the scene holds no model of that name (yet).
    GLuint Get(GLApi& gl, const World& world, const std::string& picture);

private:
    bool Init(GLApi& gl);
    GLuint Render(const GameObject& model);

    struct Mesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    GLApi* gl_ = nullptr;
    bool ready_ = false, failed_ = false;
    ShaderProgram program_;
    GLint uViewProj_ = -1, uModel_ = -1, uColor_ = -1, uEmission_ = -1;
    std::array<Mesh, 7> meshes_{};
    std::unique_ptr<RenderTexture> target_;
    std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace dl::sdl
