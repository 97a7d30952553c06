package com.lumesca.jvmtest;

/**
 * Test-only windows into the library, from a small native library that shares its process:
 * what the engine recorded (message boxes, touches, sound) and what it stored on disk. The host
 * drives the game only through the real entry points; the probe only looks, except for
 * `callHost`, which makes the game's own calls out the way its screens do.
 */
public final class Probe {
    private Probe() {}

    /** The library's load entry called once more with this VM: the JNI version it reports. */
    public static native int loadVersion();

    public static native boolean hasJavaVM();

    public static native long frameCount();

    /** The class of the running scene's screen, "" when none. */
    public static native String sceneClass();

    /** "title|text" of each message box shown since the last call. */
    public static native String[] takeMessageBoxes();

    /** The boolean under `key` as the settings file on disk holds it (a fresh read). */
    public static native boolean storedFlag(String key);

    /** Moves the stored first launch a year back, as if the installation were a year old. */
    public static native void ageInstallation();

    /** "music=FILE playing=B paused=B musicVolume=V effectsVolume=V". */
    public static native String audioState();

    public static native int drawingRebuilds();

    /** "play FILE looped|once" and "stopAll" for every effect call since the last call. */
    public static native String[] takeEffects();

    /** Puts a layer on the running scene that records every touch and back key it hears. */
    public static native void installInputRecorder();

    /** "began 1 100 1000" (phase, id, design x, design y) or "back", since the last call. */
    public static native String[] takeInput();

    /** Makes one of the game's calls out: share, interstitial, video, review, instance, url. */
    public static native boolean callHost(String which);
}
