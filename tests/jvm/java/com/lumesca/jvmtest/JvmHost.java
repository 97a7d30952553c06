package com.lumesca.jvmtest;

import com.lumesca.engine.EngineRenderer;
import com.velmisk.lumesca.jni.AndroidJNI;
import java.io.File;
import java.util.Arrays;
import java.util.ArrayList;
import java.util.List;

/**
 * A Java host for the game library, as small as a phone's: it loads the library, creates the
 * surface, runs frames, forwards touches, the back key, pause and resume, re-creates the
 * surface, calls the bridge callbacks (one of them from a thread of its own) and answers the
 * library's calls out with recording stubs.
 *
 * Usage: JvmHost LIBRARY PROBE full|lacking. "lacking" runs against a main class without
 * displayInterstitial: the library's call must come to nothing, silently, and the next call
 * must still work. Prints "N passed, N failed" and exits non-zero when anything failed.
 */
public final class JvmHost {
    private static int passed;
    private static int failed;

    private static void check(boolean ok, String what) {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            System.out.println("FAILED: " + what);
        }
    }

    private static void checkEqual(Object expected, Object actual, String what) {
        check(expected.equals(actual), what + ": expected " + expected + ", got " + actual);
    }

    private static void frames(EngineRenderer renderer, int n) {
        for (int i = 0; i < n; ++i) renderer.nativeRender();
    }

    /** Seconds of frames at 60 per second, rounded up. */
    private static void seconds(EngineRenderer renderer, double s) {
        frames(renderer, (int) Math.ceil(s * 60 - 1e-9));
    }

    /** A finger down and up at a design point, on the 384x512 surface of this test. */
    private static void tap(EngineRenderer renderer, float x, float y) {
        int[] ids = {1};
        float[] xs = {x / 2};
        float[] ys = {(1024 - y) / 2};
        renderer.nativeTouchesBegin(ids, xs, ys);
        renderer.nativeTouchesEnd(ids, xs, ys);
    }

    /** A finger drawn in `steps` moves from one design point to another, a frame after each. */
    private static void stroke(EngineRenderer renderer, float x1, float y1, float x2, float y2, int steps) {
        int[] ids = {1};
        renderer.nativeTouchesBegin(ids, new float[] {x1 / 2}, new float[] {(1024 - y1) / 2});
        frames(renderer, 1);
        for (int i = 1; i <= steps; ++i) {
            float x = x1 + (x2 - x1) * i / steps, y = y1 + (y2 - y1) * i / steps;
            renderer.nativeTouchesMove(ids, new float[] {x / 2}, new float[] {(1024 - y) / 2});
            frames(renderer, 1);
        }
        renderer.nativeTouchesEnd(ids, new float[] {x2 / 2}, new float[] {(1024 - y2) / 2});
        frames(renderer, 1);
    }

    /** The salon's effect calls since the last look, without the praise voices a stroke may roll. */
    private static List<String> salonEffects() {
        List<String> effects = new ArrayList<>();
        for (String e : Probe.takeEffects())
            if (!e.startsWith("play Vocal_Hair_Salon")) effects.add(e);
        return effects;
    }

    /** In the salon, just opened: its voice, a dryer stroke, a scissor stroke and a bottle tap. */
    private static void salonStrokes(EngineRenderer renderer) {
        Probe.takeEffects();  // what the level choice played
        seconds(renderer, 1.4);  // 1.6 s in the salon
        checkEqual(List.of("stopAll", "play time to visit the hair salon.mp3 once"), salonEffects(),
                   "the salon settles at 0.5 s and greets at 1.5 s");
        tap(renderer, 736, 199);  // page 2 offers the dryer
        seconds(renderer, 0.4);
        salonEffects();
        stroke(renderer, 384, 300, 384, 400, 5);
        checkEqual(List.of("play hair dryer.mp3 looped", "stopAll"), salonEffects(), "a dryer stroke");
        tap(renderer, 736, 199);  // page 3 offers the scissor
        seconds(renderer, 0.4);
        salonEffects();
        stroke(renderer, 250, 720, 520, 720, 6);
        checkEqual(List.of("play hair cut.mp3 looped", "stopAll"), salonEffects(), "a scissor stroke");
        tap(renderer, 736, 199);
        seconds(renderer, 0.4);
        tap(renderer, 736, 199);  // page 5: the bottles
        seconds(renderer, 0.4);
        salonEffects();
        tap(renderer, 208, 125);
        frames(renderer, 1);
        checkEqual(List.of("stopAll", "play Tap sound.mp3 once"), salonEffects(), "a bottle tap");
    }

    private static void deleteTree(File file) {
        File[] children = file.listFiles();
        if (children != null) for (File child : children) deleteTree(child);
        file.delete();
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.out.println("usage: JvmHost LIBRARY PROBE full|lacking");
            System.exit(2);
        }
        final boolean lacking = args[2].equals("lacking");
        // Every run is a first launch: what an earlier run stored would change what the title asks.
        String dataHome = System.getenv("XDG_DATA_HOME");
        if (dataHome != null) deleteTree(new File(dataHome, "lumesca"));
        System.load(new File(args[0]).getAbsolutePath());
        System.load(new File(args[1]).getAbsolutePath());

        // Library load.
        checkEqual(0x00010004, Probe.loadVersion(), "JNI_OnLoad's version");
        check(Probe.hasJavaVM(), "the engine holds the VM after the load entry");

        // First surface: the game starts and shows the title, music on.
        EngineRenderer renderer = new EngineRenderer();
        renderer.nativeInit(384, 512);
        checkEqual("HelloWorld", Probe.sceneClass(), "the first scene");
        checkEqual("music=music.mp3 playing=true paused=false musicVolume=1 effectsVolume=1", Probe.audioState(),
                   "sound after start-up");
        frames(renderer, 10);
        checkEqual(10L, Probe.frameCount(), "frames stepped");

        // Touches: parallel arrays in surface pixels (origin top left) reach the layers in
        // design units (origin bottom left); a half-size surface doubles every coordinate.
        Probe.installInputRecorder();
        renderer.nativeTouchesBegin(new int[] {1, 2}, new float[] {50, 192}, new float[] {12, 256});
        renderer.nativeTouchesMove(new int[] {2}, new float[] {200}, new float[] {250});
        renderer.nativeTouchesEnd(new int[] {1}, new float[] {50, 999}, new float[] {12});  // short array bounds it
        renderer.nativeTouchesCancel(new int[] {2}, new float[] {200}, new float[] {250});
        renderer.nativeKeyBack();
        frames(renderer, 1);
        checkEqual(List.of("began 1 100 1000", "began 2 384 512", "moved 2 400 524", "ended 1 100 1000",
                           "cancelled 2 400 524", "back"),
                   Arrays.asList(Probe.takeInput()), "touches and the back key as the game heard them");
        checkEqual(List.of("glimmerpath.getInstance()"), HostCalls.take(), "the title's back key asks for the main instance");

        // Background and back: no frames meanwhile, sound paused at volume 0, then restored.
        renderer.nativeOnPause();
        checkEqual("music=music.mp3 playing=false paused=true musicVolume=0 effectsVolume=0", Probe.audioState(),
                   "sound in the background");
        frames(renderer, 5);
        checkEqual(11L, Probe.frameCount(), "no frames while in the background");
        renderer.nativeOnResume();
        checkEqual("music=music.mp3 playing=true paused=false musicVolume=1 effectsVolume=1", Probe.audioState(),
                   "sound after coming back");
        frames(renderer, 1);
        checkEqual(12L, Probe.frameCount(), "frames again after resume");

        // The surface re-created: drawing state rebuilt, nothing else.
        int rebuilds = Probe.drawingRebuilds();
        renderer.nativeInit(384, 512);
        checkEqual(rebuilds + 4, Probe.drawingRebuilds(), "drawing state rebuilt by the second native-init");
        checkEqual("HelloWorld", Probe.sceneClass(), "the same scene after the second native-init");
        checkEqual("music=music.mp3 playing=true paused=false musicVolume=1 effectsVolume=1", Probe.audioState(),
                   "sound untouched by the second native-init");
        Probe.takeMessageBoxes();

        // The advertisement callbacks: a message box each and the stored flag, flushed to the
        // settings file. The first comes from a thread of the host's own, as it may on a phone.
        AndroidJNI bridge = new AndroidJNI();
        Thread adThread = new Thread(bridge::isAdColonyAdAvailable);
        adThread.start();
        adThread.join();
        checkEqual(List.of("AdColony ad Available|AdColony ad Available"), Arrays.asList(Probe.takeMessageBoxes()),
                   "message box of isAdColonyAdAvailable");
        check(Probe.storedFlag("isAdColonyAdAvailable"), "flag stored true and flushed");
        if (dataHome != null)
            check(new File(dataHome, "lumesca/settings.store").isFile(), "the settings file in the writable folder");
        bridge.AdColonyVideoShown();
        checkEqual(List.of("AdColony Video Compelte|AdColony Video Compelte"), Arrays.asList(Probe.takeMessageBoxes()),
                   "message box of AdColonyVideoShown");
        check(!Probe.storedFlag("isAdColonyAdAvailable"), "flag stored false and flushed");
        bridge.ScaleMyView();
        bridge.saveShareCallback();
        checkEqual(0, Probe.takeMessageBoxes().length, "the other two callbacks show nothing");
        check(!Probe.storedFlag("isAdColonyAdAvailable"), "and store nothing");

        // Calls out, each made the way the game makes it.
        HostCalls.take();
        check(Probe.callHost("share"), "share call made");
        check(Probe.callHost("review"), "review call made");
        check(Probe.callHost("instance"), "main-instance call made");
        check(Probe.callHost("url"), "link call made");
        check(Probe.callHost("video"), "video call made");
        checkEqual(List.of("AndroidJNI.SaveImageAndroidJNI(Image_Save.png)", "glimmerpath.requestReview()",
                           "glimmerpath.getInstance()", "EngineActivity.openURL(https://example.invalid/lumesca)",
                           "ZandoroActivityWithoutMoreRate.showAdColonyVideoAd()"),
                   HostCalls.take(), "what the host's classes were asked");

        // The full-screen advertisement; on a host without it, silence, and the next call works.
        check(Probe.callHost("interstitial"), "interstitial call made");
        check(Probe.callHost("review"), "the call after it");
        checkEqual(lacking ? List.of("glimmerpath.requestReview()")
                           : List.of("glimmerpath.displayInterstitial()", "glimmerpath.requestReview()"),
                   HostCalls.take(), "the interstitial " + (lacking ? "missing" : "present"));
        frames(renderer, 2);
        checkEqual(14L, Probe.frameCount(), "the game runs on after every call");

        // The player's way through the front screens, by touches and back keys alone: the
        // level choice asks for the interstitial as it starts; without it the game goes on.
        seconds(renderer, 4.2);  // the title takes touches 4 s after it was built
        tap(renderer, 389, 201);  // play
        seconds(renderer, 1.2);
        checkEqual("Choose_Character", Probe.sceneClass(), "play leads to the character choice");
        seconds(renderer, 2);
        tap(renderer, 136, 730);  // the first girl
        seconds(renderer, 2.2);
        checkEqual("Level_Screen", Probe.sceneClass(), "a girl leads to the level choice");
        checkEqual(lacking ? List.of() : List.of("glimmerpath.displayInterstitial()"), HostCalls.take(),
                   "the level choice's advertisement request");
        // The level choice's two doors, each closed again by the back key.
        seconds(renderer, 2);
        tap(renderer, 590, 478);  // makeup
        seconds(renderer, 1.2);
        checkEqual("Phase6_US", Probe.sceneClass(), "makeup opens the chosen girl's makeup scene");
        renderer.nativeKeyBack();
        frames(renderer, 1);
        checkEqual("Level_Screen", Probe.sceneClass(), "the back key on the makeup scene");
        seconds(renderer, 2);
        tap(renderer, 218, 711);  // hair salon
        seconds(renderer, 1.2);
        checkEqual("HairSalon", Probe.sceneClass(), "the hair salon");
        salonStrokes(renderer);
        renderer.nativeKeyBack();
        frames(renderer, 1);
        checkEqual("Level_Screen", Probe.sceneClass(), "the back key on the hair salon");
        List<String> leaving = salonEffects();
        checkEqual("stopAll", leaving.isEmpty() ? "" : leaving.get(0), "the back key silences the salon first");
        // The US girl's studio once more, to share her picture through the drawer.
        seconds(renderer, 2);
        tap(renderer, 590, 478);  // makeup
        seconds(renderer, 1.2);
        checkEqual("Phase6_US", Probe.sceneClass(), "the makeup scene again");
        HostCalls.take();
        tap(renderer, 80, 936);  // the drawer's gear
        seconds(renderer, 1.2);
        tap(renderer, 80, 636);  // its share button, spun out
        frames(renderer, 2);
        checkEqual(List.of("AndroidJNI.SaveImageAndroidJNI(Image_Save.png)"), HostCalls.take(),
                   "the studio's picture handed to the host");
        if (dataHome != null)
            check(new File(dataHome, "lumesca/Image_Save.png").isFile(), "the shared picture on disk");
        renderer.nativeKeyBack();
        frames(renderer, 1);
        checkEqual("Level_Screen", Probe.sceneClass(), "back from the studio");
        seconds(renderer, 2);
        renderer.nativeKeyBack();
        seconds(renderer, 1.5);
        checkEqual("Choose_Character", Probe.sceneClass(), "the back key on the level choice");
        // Every girl's makeup studio, picked from her slot of the character choice.
        final float[][] slots = {{393, 782}, {630, 715}, {182, 347}, {394, 419}, {628, 325}};
        final String[] studios = {"Westurn_Girl_Makeup", "Dubai_Girl_Makeup", "Japanease_Girl_Makeup",
                                  "indian_girl_makeup", "Egypt_Girl_Makeup"};
        for (int i = 0; i < slots.length; ++i) {
            seconds(renderer, 2);
            tap(renderer, slots[i][0], slots[i][1]);
            seconds(renderer, 2.2);
            checkEqual("Level_Screen", Probe.sceneClass(), "slot " + (i + 2) + " leads to the level choice");
            seconds(renderer, 2);
            tap(renderer, 590, 478);
            seconds(renderer, 1.2);
            checkEqual(studios[i], Probe.sceneClass(), "slot " + (i + 2) + " opens her own studio");
            renderer.nativeKeyBack();
            frames(renderer, 1);
            seconds(renderer, 2);
            renderer.nativeKeyBack();
            seconds(renderer, 1.5);
            checkEqual("Choose_Character", Probe.sceneClass(), "back to the character choice");
        }
        seconds(renderer, 1);
        HostCalls.take();
        Probe.ageInstallation();  // a year after the first launch the title asks for a review, once
        renderer.nativeKeyBack();
        seconds(renderer, 1.5);
        checkEqual("HelloWorld", Probe.sceneClass(), "the back key on the character choice");
        checkEqual(List.of("glimmerpath.requestReview()"), HostCalls.take(), "the title's review request");
        seconds(renderer, 4.2);
        renderer.nativeKeyBack();
        frames(renderer, 1);
        checkEqual(List.of("glimmerpath.getInstance()"), HostCalls.take(), "the title's back key once more");

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
