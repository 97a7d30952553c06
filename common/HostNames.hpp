// The names under which the library and the host's Java side know each other: the engine's
// Java package and classes, the host's bridge and main classes. The exported native entry
// points and every call out are spelled from these, so the two can never disagree.
#pragma once

// Java class paths (JNI form, '/' separated).
#define LUMESCA_ENGINE_PACKAGE "com/lumesca/engine"
#define LUMESCA_RENDERER_CLASS LUMESCA_ENGINE_PACKAGE "/EngineRenderer"
#define LUMESCA_ACTIVITY_CLASS LUMESCA_ENGINE_PACKAGE "/EngineActivity"
#define LUMESCA_VIDEO_AD_CLASS LUMESCA_ENGINE_PACKAGE "/ZandoroActivityWithoutMoreRate"
#define LUMESCA_BRIDGE_CLASS "com/velmisk/lumesca/jni/AndroidJNI"
#define LUMESCA_MAIN_CLASS "com/quenvaro/glimmerpath"

// Exported JNI symbol names for native methods of the renderer and the bridge class: the same
// paths with '/' written as '_' (JNI's mangling; none of the names holds '_' or non-ASCII).
#define LUMESCA_JNI_RENDERER(method) Java_com_lumesca_engine_EngineRenderer_##method
#define LUMESCA_JNI_BRIDGE(method) Java_com_velmisk_lumesca_jni_AndroidJNI_##method
