#include "world/cameras/helpers/camera_preview.h"

#include "platform/ui/graphics/raw_image.h"

using namespace engine;

namespace {

const RegisterComponent<CameraPreview> kCameraPreviewType("CameraPreview");

// With a depth buffer, or a model's far side would draw over its near side.
constexpr RenderTextureSettings kPicture = {.width = 1920, .height = 1080, .depthBits = 16};

}  // namespace

void CameraPreview::Describe(Fields<CameraPreview>& fields) {
    fields.Add("ObjectCamera", &CameraPreview::ObjectCamera);
}

void CameraPreview::OnFirstFrame() {
    renderTexture = RenderTexture::Create(kPicture);
    renderTexture->filterMode = FilterMode::Point;
    Connect();
}

// The camera shown before goes back to the screen, or it would go on drawing over the new one.
void CameraPreview::SetCamera(const Ref<Camera>& camera) {
    if (!camera) return;
    if (ObjectCamera && ObjectCamera != camera && renderTexture && ObjectCamera->targetTexture == renderTexture) {
        ObjectCamera->targetTexture = nullptr;
    }
    ObjectCamera = camera;
    Connect();
}

void CameraPreview::Connect() const {
    if (ObjectCamera) ObjectCamera->targetTexture = renderTexture;
    if (const auto image = GetComponent<RawImage>()) image->SetTexture(renderTexture);
}
