// Headless window model: placeholder until the layer grows.
