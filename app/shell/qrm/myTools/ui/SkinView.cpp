#include "shell/qrm/myTools/ui/SkinView.h"

#include "rt/assets/Library.h"
#include "rt/time/Runtime.h"

namespace shell::qrm::myTools::ui {

SkinView::SkinView(rt::Ref<rt::DisplayObject> skin, bool replace) : skin_(std::move(skin)) {
  retain();  // a dispatch in the skin during construction must not free the view
  // pools::create lets the pin go at once; a view made otherwise is let go
  // on the next frame, so it is never kept alive by its pin.
  if (rt::Runtime::exists()) {
    rt::Weak<SkinView> w(this);
    rt::Runtime::current().post([w] {
      if (SkinView* v = w.get()) v->unpin();
    });
  }
  if (!skin_) return;
  rt::DisplayObjectContainer* parent = skin_->parent();
  if (replace && parent) {
    int index = parent->getChildIndex(skin_.get());
    setLocalMatrix(skin_->localMatrix());
    setName(skin_->name());
    parent->removeChild(skin_.get());
    skin_->setLocalMatrix(rt::Matrix{});
    parent->addChildAt(rt::Ref<rt::DisplayObject>(this), index);
  } else if (parent) {
    parent->removeChild(skin_.get());
  }
  // Silently: a Ref to a view still under construction would free it.
  insertChildSilently(skin_, 0);
  skin_->userData = this;
}

SkinView::~SkinView() = default;

rt::Ref<rt::DisplayObject> SkinView::linked(const std::string& className) {
  return rt::assets::Library::create(className);
}

rt::DisplayObject* SkinView::part(const std::string& name) const {
  auto* c = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
  return c ? c->getChildByName(name) : nullptr;
}

void SkinView::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (!v) childrenBefore_ = mouseChildren();
  setMouseEnabled(v);
  setMouseChildren(v ? childrenBefore_ : false);
}

void SkinView::destory() {
  if (destroyed_) return;
  destroyed_ = true;
  if (parent()) parent()->removeChild(this);
}

}  // namespace shell::qrm::myTools::ui
