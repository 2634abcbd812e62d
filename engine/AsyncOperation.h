#pragma once
// Something that completes in a later frame: a background scene load, a service request.
namespace dl {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        progress_ = 1;
        done_ = true;
    }

private:
    bool done_ = false;
    float progress_ = 0;
};

}  // namespace dl
