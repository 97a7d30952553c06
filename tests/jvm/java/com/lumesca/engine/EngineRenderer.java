package com.lumesca.engine;

/**
 * The renderer's native side: what the host's rendering thread calls on every surface, frame,
 * touch event, back key, pause and resume. Touches come as parallel arrays: ids and pixel
 * locations, origin top left.
 */
public class EngineRenderer {
    public native void nativeInit(int width, int height);

    public native void nativeRender();

    public native void nativeTouchesBegin(int[] ids, float[] xs, float[] ys);

    public native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public native void nativeTouchesEnd(int[] ids, float[] xs, float[] ys);

    public native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    public native void nativeKeyBack();

    public native void nativeOnPause();

    public native void nativeOnResume();
}
