/*
 * Each overridden callback appends a line to a log that several probes can share, so a test can
 * compare the order of calls across nidgets. The overrides go through Log, which puts the probe's
 * own name in front, and Name turns a nidget argument into text. Attach and Detach also run the
 * base version; the other overrides replace it.
 */
#pragma once
// A nidget that writes every call it receives into a shared log, as
// "name.Operation" or "name.Operation(argument)".
#include "widgets/Nidget.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class ProbeNidget : public Nidget {
public:
    // The log is borrowed and must outlive the probe; a null log turns recording off.
    ProbeNidget(std::vector<std::string>* log, std::string name, float x = 0, float y = 0,
                float w = 0, float h = 0)
        : Nidget(x, y, w, h), m_log(log), m_name(std::move(name)) {}

    void Draw(float) override { Log("Draw"); }
    void Update(float) override { Log("Update"); }
    void Prepare(int param) override { Log("Prepare", std::to_string(param)); }
    void Attach(ScreenManager* m) override {
        Nidget::Attach(m);
        Log("Attach");
    }
    void Detach() override {
        Nidget::Detach();
        Log("Detach");
    }
    void OnPause() override { Log("OnPause"); }
    void OnResume() override { Log("OnResume"); }
    void MouseDown(int b) override { Log("MouseDown", std::to_string(b)); }
    void MouseUp(int b) override { Log("MouseUp", std::to_string(b)); }
    void KeyDown(int k) override { Log("KeyDown", std::to_string(k)); }
    bool KeyUp(int k) override {
        Log("KeyUp", std::to_string(k));
        return takesKeyUp;
    }
    void CancelPress() override { Log("CancelPress"); }
    void ChildPressCancelled(Nidget* c) override { Log("ChildPressCancelled", Name(c)); }
    void ChildMouseDown(int b, Nidget* c) override {
        Log("ChildMouseDown", Name(c));
        (void)b;
    }
    void ChildMouseUp(int b, Nidget* c) override {
        Log("ChildMouseUp", Name(c));
        (void)b;
    }
    void OnClick(int b, Nidget* sender) override {
        // Button 0 from a sender named ok is logged as OnClick(0,ok).
        Log("OnClick", std::to_string(b) + "," + Name(sender));
    }
    void OnValueChanged(Nidget* sender) override { Log("OnValueChanged", Name(sender)); }
    void OnTweenDone(int tag) override {
        Log("OnTweenDone", std::to_string(tag));
        if (onTweenDone)
            onTweenDone(tag);
    }

    const std::string& GetName() const { return m_name; }
    // Names another nidget in the log (buttons, sliders and such).
    static void SetName(const Nidget* n, const std::string& name) { Names()[n] = name; }
    // The answer KeyUp gives; the call is logged either way.
    bool takesKeyUp = false;
    // Optional. It runs after OnTweenDone is logged, so entries it causes come later.
    std::function<void(int)> onTweenDone;

private:
    // Keyed by address and never erased, so a new nidget at a reused address needs its own SetName
    // call.
    static std::map<const Nidget*, std::string>& Names() {
        static std::map<const Nidget*, std::string> names;
        return names;
    }
    // A probe's own name wins over a registered one.
    static std::string Name(Nidget* n) {
        auto* p = dynamic_cast<ProbeNidget*>(n);
        if (p)
            return p->m_name;
        auto named = Names().find(n);
        return named != Names().end() ? named->second : "?";
    }

protected:
    void Log(const char* what, const std::string& arg = "") {
        if (m_log)
            m_log->push_back(m_name + "." + what + (arg.empty() ? "" : "(" + arg + ")"));
    }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};
