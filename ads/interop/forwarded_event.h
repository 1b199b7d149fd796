// An event that is another's under a second name: it keeps no subscribers of its own, and each
// add or remove goes straight to the event it stands for. A callback subscribed under both names
// is therefore held once and called once per raise, and only the owner of the real event raises.
//
//   static inline const ForwardedEvent<AdsEvent<void()>> OnInterstitialClosed{
//       AdsInterop::OnInterstitialClosed};
//   ManagerGoogle::OnInterstitialClosed += engine::Callback<void()>(this, &Window::Back);
#pragma once

namespace Kelvo::ADS {

template <class Event>
class ForwardedEvent {
 public:
  using Call = typename Event::Call;

  constexpr explicit ForwardedEvent(Event& event) : event_(&event) {}
  ForwardedEvent(const ForwardedEvent&) = delete;
  ForwardedEvent& operator=(const ForwardedEvent&) = delete;

  void Add(const Call& call) const { event_->Add(call); }
  void Remove(const Call& call) const { event_->Remove(call); }
  const ForwardedEvent& operator+=(const Call& call) const {
    Add(call);
    return *this;
  }
  const ForwardedEvent& operator-=(const Call& call) const {
    Remove(call);
    return *this;
  }

 private:
  Event* const event_;
};

}  // namespace Kelvo::ADS
