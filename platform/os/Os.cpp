// Operating-system services: placeholder until the layer grows.
