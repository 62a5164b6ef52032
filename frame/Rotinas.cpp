// The plug-in frame: text routines (placeholder until the frame grows).
