// The ink box of every control's caption, in a picture of the calculator
// (the window's screenshot, or the page's), measured in the browser: the
// smallest rectangle around the dark pixels inside the control, less its
// border.
export async function inkBoxes(page, pngBase64, controls, twipsPerPixel) {
  return page.evaluate(
    async (data, controls, twips) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const { data: pixels, width } = context.getImageData(0, 0, image.width, image.height);
      const boxes = {};
      for (const c of controls) {
        const [left, top, w, h] = [c.left, c.top, c.width, c.height].map((t) => Math.round(t / twips));
        let box = null;
        for (let y = top + 3; y < top + h - 3; y++) {
          for (let x = left + 3; x < left + w - 3; x++) {
            const i = (y * width + x) * 4;
            if (0.3 * pixels[i] + 0.59 * pixels[i + 1] + 0.11 * pixels[i + 2] >= 110) continue;
            box = box ?? { left: x, top: y, right: x, bottom: y };
            box.left = Math.min(box.left, x);
            box.right = Math.max(box.right, x);
            box.top = Math.min(box.top, y);
            box.bottom = Math.max(box.bottom, y);
          }
        }
        boxes[c.index >= 0 ? `${c.name}_${c.index}` : c.name] = box;
      }
      return boxes;
    },
    pngBase64,
    controls,
    twipsPerPixel,
  );
}
